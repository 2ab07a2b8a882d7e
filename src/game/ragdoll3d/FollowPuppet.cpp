/*
 * Chooses in each late update, by the puppet's state, whether the object follows the animated
 * target or the simulated muscles.
 */
#include "game/ragdoll3d/FollowPuppet.h"

#include <algorithm>

#include "game/ragdoll3d/SoldierPuppetController.h"

namespace game {

void FollowPuppet::Awake() {
    _behaviour = RequireComponent<SoldierPuppetController>().GetPuppetBehavior();
}

void FollowPuppet::LateUpdate() {
    Puppet& puppet = _behaviour->GetPuppet();
    if (!puppet.IsActiveAndEnabled()) return;
    if (_behaviour->GetState() == BehaviourCustomPuppet::State::Puppet) {
        GetTransform().MoveOrigin(puppet.TargetRoot().Position());
    } else if (!puppet.Muscles().empty()) {
        Vec3 place = puppet.Muscles()[0].GetTransform().Position();
        for (const Muscle& muscle : puppet.Muscles()) {
            // With the first muscle at (2, 1, 3) and the lowest at a height of 0.1, the object
            // goes to (2, 0.1, 3).
            place.y = std::min(place.y, muscle.GetTransform().Position().y);
        }
        GetTransform().MoveOrigin(place);
    }
}

}  // namespace game
