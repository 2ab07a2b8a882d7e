#pragma once

#include "game/entities/interaction/IInteractionState.h"

namespace game {

/// The finger holds nothing.
class IdleInteractionState final : public IInteractionState {
public:
    void EnterState() override {}
    void LeaveState() override {}
    void PhysicsStep() override {}
};

}  // namespace game
