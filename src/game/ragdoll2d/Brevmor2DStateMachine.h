#pragma once

#include "game/ragdoll2d/Puppet2DState.h"

namespace game {

/// Keeps a 2D ragdoll's current state.
class Brevmor2DStateMachine {
public:
    Puppet2DState* CurrentState() const { return _currentState.Get(); }

    /// Enters a state without leaving another.
    void Initialize(Puppet2DState* startState) {
        _currentState = startState;
        if (_currentState) _currentState->Enter();
    }

    /// Changing to the current state leaves it and enters it again.
    void ChangeState(Puppet2DState* newState) {
        if (_currentState) _currentState->Exit();
        Initialize(newState);
    }

private:
    Ref<Puppet2DState> _currentState;
};

}  // namespace game
