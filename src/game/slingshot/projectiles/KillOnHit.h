#pragma once

#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/PhysicsListeners2D.h"
#include "game/health/Health.h"

namespace game {

/// Kills a projectile at its first contact with anything that is not tagged "Player".
class KillOnHit : public Component, public ICollisionListener2D {
public:
    void OnCollisionEnter2D(const Collision2D& collision) override {
        if (collision.collider->GetGameObject().Tag() == "Player") return;
        Log::Debug("{}", collision.collider->Name());
        _health->Kill(DamageType::Regular);
    }

private:
    void Awake() override { _health = RequireComponent<Health>(); }

    Ref<Health> _health;
};

}  // namespace game
