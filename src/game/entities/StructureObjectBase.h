#pragma once

#include "game/effects/ParticleId.h"
#include "game/entities/SpawnableEntity.h"

namespace game {

/// A building block: it snaps onto the nearest block below it when it is released, and leaves an effect when it breaks.
class StructureObjectBase : public SpawnableEntity {
public:
    static void Describe(Fields<StructureObjectBase>& fields);

    void ReleaseEntity() override;
    void ConnectToClosestStructure();
    /// Null when no other block is within reach.
    StructureObjectBase* TryGetClosestStructure() const;
    void PositionSelfToStructure(const StructureObjectBase& structure);
    void SpawnParticleEffects();

private:
    void Awake() override;

    float _checkForStructuresPadding = 0.5f;  // world units beyond the block's own box
    ParticleId _particleToSpawnOnDeath;
};

}  // namespace game
