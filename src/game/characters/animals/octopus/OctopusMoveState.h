#pragma once

#include "game/characters/animals/octopus/OctopusStateBase.h"

namespace game {

/// Creeps ahead, and jumps at a target once it has been on the ground long enough.
class OctopusMoveState : public OctopusStateBase {
public:
    using OctopusStateBase::OctopusStateBase;

private:
    static constexpr float kSecondsBeforeJump = 4.0f;
    static constexpr float kClipWeightToPush = 0.8f;

    void OnEnter() override { _moveState = _controller->AnimationController().PlayMoveAnimation(); }

    void OnLogic() override {
        if (!_controller->HasTarget()) {
            if (_moveState->Weight() > kClipWeightToPush) _controller->TryMove();
        } else if (_controller->BeenOnGroundTime() >= kSecondsBeforeJump) {
            Machine().ForceStateChange(OctopusController::JUMP_ID);
        }
    }

    Ref<AnimationState> _moveState;
};

}  // namespace game
