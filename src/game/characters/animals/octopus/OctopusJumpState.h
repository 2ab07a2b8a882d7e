#pragma once

#include "game/characters/animals/octopus/OctopusStateBase.h"

namespace game {

/// Plays the clip that launches the octopus, and waits for it to leave the ground and come back.
class OctopusJumpState : public OctopusStateBase {
public:
    using OctopusStateBase::OctopusStateBase;

private:
    void OnEnter() override {
        Log::Debug("made it to jump state");
        _controller->AnimationController().PlayJumpAnimation();
    }

    void OnLogic() override {
        if (_controller->InAirFromJump() && _controller->IsGrounded()) _controller->Land();
    }
};

}  // namespace game
