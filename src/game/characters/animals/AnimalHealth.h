#pragma once

#include "game/effects/ParticleId.h"
#include "game/entities/SpawnableEntity.h"
#include "game/health/VeskoPlayHealth.h"

namespace game {

/// An animal's health: bullets and blows draw blood.
class AnimalHealth : public VeskoPlayHealth {
public:
    static void Describe(Fields<AnimalHealth>& fields);

    void DamageFromBullet(float damage, const Vec3& hitSpot, const IBullet& bullet, Collider& hitCol) override;
    void DamageFromMelee(float damage, Transform& meleeObject, const Vec3& hitSpot, Collider& hitCol) override;

private:
    void OnValidate() override;

    Ref<SpawnableEntity> _entity;  // the one on this object unless set
    ParticleId _bloodParticleID;
};

}  // namespace game
