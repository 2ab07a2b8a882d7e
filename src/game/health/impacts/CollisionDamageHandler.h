#pragma once

#include "engine/physics3d/PhysicsListeners.h"
#include "engine/physics3d/Rigidbody.h"
#include "game/health/impacts/FragileImpactHandler.h"

namespace game {

/// Hurts a 3D body by the impulse of each contact that begins.
class CollisionDamageHandler : public FragileImpactHandler, public ICollisionListener {
public:
    void OnCollisionEnter(const Collision& collision) override {
        if (GetComponent<Rigidbody>() != nullptr) Suffer(glm::length(collision.impulse));
    }
};

}  // namespace game
