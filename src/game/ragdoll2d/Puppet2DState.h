#pragma once

#include "engine/base/Math.h"
#include "game/core/Prelude.h"

namespace game {

/// One mode of a 2D ragdoll.
class Puppet2DState : public Object {
public:
    virtual void Enter() {}
    virtual void Exit() {}
    virtual void Update() {}
    virtual void PhysicsUpdate() {}
    virtual void LateUpdate() {}
    virtual void InputVelocity(const Vec2& /*input*/) {}

protected:
    Puppet2DState() = default;
};

/// Marks a ragdoll that has fallen or died.
class FallPuppetState2D final : public Puppet2DState {};

/// Marks a ragdoll on its way back to the active state.
class GetUpPuppetState2D final : public Puppet2DState {};

}  // namespace game
