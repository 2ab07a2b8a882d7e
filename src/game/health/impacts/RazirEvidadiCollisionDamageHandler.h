#pragma once

#include "engine/physics2d/PhysicsListeners2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "game/health/impacts/FragileImpactHandler.h"

namespace game {

/// Hurts a 2D body by the speed, along the normal, of each contact that begins.
class RazirEvidadiCollisionDamageHandler : public FragileImpactHandler, public ICollisionListener2D {
public:
    void OnCollisionEnter2D(const Collision2D& collision) override {
        if (GetComponent<Rigidbody2D>() != nullptr) Suffer(collision.NormalSpeed());
    }
};

}  // namespace game
