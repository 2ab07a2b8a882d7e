#pragma once

#include "engine/physics3d/PhysicsListeners.h"
#include "game/entities/explosives/ExplosiveEntity.h"

namespace game {

/// Blows up on a hard impact.
class CollisionBasedExplosiveEntity : public ExplosiveEntity, public ICollisionListener {
public:
    /// The relative speed that sets it off.
    static constexpr float CRITICAL_MAGNITUDE = 10.0f;

    void OnCollisionEnter(const Collision& collision) override {
        if (glm::length(collision.relativeVelocity) >= CRITICAL_MAGNITUDE) Detonate();
    }
};

}  // namespace game
