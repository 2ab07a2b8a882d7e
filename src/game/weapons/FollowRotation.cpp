/*
 * Copies the followed transform's rotation in LateUpdate, either local to local or world to world.
 * Follow() switches the copying on and off, and switching it off leaves the last copied rotation
 * in place.
 */
#include "game/weapons/FollowRotation.h"

#include "engine/content/Fields.h"

namespace game {

void FollowRotation::Describe(Fields<FollowRotation>& fields) {
    fields.Setting("transformToFollow", &FollowRotation::_transformToFollow);
    fields.Setting("followLocalRotation", &FollowRotation::_followLocalRotation);
    fields.Setting("shouldFollow", &FollowRotation::_shouldFollow);
    fields.Operation("Follow", &FollowRotation::Follow);
}

void FollowRotation::LateUpdate() {
    // An object without a parent is left as it is.
    if (!_transformToFollow || !_shouldFollow || GetGameObject().Parent() == nullptr) return;
    if (_followLocalRotation) {
        GetTransform().SetLocalRotation(_transformToFollow->LocalRotation());
    } else {
        GetTransform().SetRotation(_transformToFollow->Rotation());
    }
}

}  // namespace game
