/*
 * Plays the landing clip on entry and, when it ends, lets the controller choose between moving and
 * idling.
 */
#pragma once

#include "game/characters/animals/octopus/OctopusStateBase.h"

namespace game {

/// Lasts as long as the landing clip.
class OctopusLandState : public OctopusStateBase {
public:
    using OctopusStateBase::OctopusStateBase;

private:
    void OnEnter() override {
        _landState = _controller->AnimationController().PlayLandAnimation();
        // Entering again before the clip has ended would otherwise leave two subscriptions if the
        // player returns the same state object.
        _landState->OnEnd.Remove(this, &OctopusLandState::LandingComplete);
        _landState->OnEnd.Add(this, &OctopusLandState::LandingComplete);
    }

    void LandingComplete() {
        Log::Debug("Landing done");
        _controller->FinishedLanding();
        _landState->OnEnd.Remove(this, &OctopusLandState::LandingComplete);
    }

    Ref<AnimationState> _landState;
};

}  // namespace game
