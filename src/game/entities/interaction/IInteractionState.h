#pragma once

namespace game {

/// What the finger is doing to the scene.
class IInteractionState {
public:
    virtual ~IInteractionState() = default;
    virtual void EnterState() = 0;
    virtual void LeaveState() = 0;
    virtual void PhysicsStep() = 0;
};

}  // namespace game
