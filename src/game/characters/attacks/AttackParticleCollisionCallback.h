#pragma once

#include "engine/particles/ParticleSystem.h"
#include "game/characters/attacks/AttackCollisionCallback.h"

namespace game {

/// Reports what the particle system on its object hits, once a frame for each object.
class AttackParticleCollisionCallback : public AttackCollisionCallback, public IParticleCollisionListener {
public:
    void OnParticleCollision(GameObject& other) override {
        const auto contacts = RequireComponent<ParticleSystem>().GetCollisionEvents(other);
        if (!contacts.empty()) CollisionCallback.Raise(other, contacts.front().intersection, contacts.front().normal);
    }
};

}  // namespace game
