#pragma once

#include "engine/content/Fields.h"
#include "engine/physics2d/PhysicsListeners2D.h"
#include "game/entities/explosives/ExplosiveEntity2D.h"

namespace game {

/// Blows up on a hard 2D impact.
class ExplosiveEntityOnCollision2D : public ExplosiveEntity2D, public ICollisionListener2D {
public:
    static void Describe(Fields<ExplosiveEntityOnCollision2D>& fields) {
        fields.Base<ExplosiveEntity2D>();
        fields.Setting("criticalMagnitude", &ExplosiveEntityOnCollision2D::_criticalMagnitude);
    }

    void OnCollisionEnter2D(const Collision2D& collision) override {
        if (glm::length(collision.relativeVelocity) >= _criticalMagnitude) Detonate();
    }

private:
    float _criticalMagnitude = 2.0f;  // the relative speed that sets it off
};

}  // namespace game
