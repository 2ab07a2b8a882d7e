#pragma once

#include "game/ragdoll3d/BehaviourCustomPuppet.h"

namespace game {

/// Keeps a character's root object where the character is: between its feet while it stands, and otherwise under its
/// hips, as low as its lowest joint. The root has no body, so nothing else would move it from where it was spawned.
class FollowPuppet : public Component {
private:
    void Awake() override;
    void LateUpdate() override;

    Ref<BehaviourCustomPuppet> _behaviour;
};

}  // namespace game
