/*
 * Declares a component that ties a health's death event to a particle effect.
 */
#pragma once

#include "game/effects/ParticleId.h"
#include "game/entities/SpawnableEntity.h"
#include "game/health/VeskoPlayHealth.h"

namespace game {

/// Plays a scaled effect where a health dies.
class SpawnParticleOnDeath : public Component {
public:
    static void Describe(Fields<SpawnParticleOnDeath>& fields);

private:
    void OnValidate() override;
    // Relies on OnValidate, which guarantees that a health is set.
    void Start() override { _health->OnDeathEvent.Add(this, &SpawnParticleOnDeath::Spawn); }

    void Spawn();

    ParticleId _particleID;
    // Both axes are 1 by default, and Describe demands values above 0.
    Vec2 _particleSize{1.0f};
    Ref<SpawnableEntity> _entity;
    Ref<VeskoPlayHealth> _health;
};

}  // namespace game
