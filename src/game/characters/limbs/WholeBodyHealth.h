#pragma once

#include <vector>

#include "game/entities/SpawnableEntity.h"
#include "game/health/HealthBase.h"

namespace game {

class RagdollDestruction;
class RandomParticleConfiguration;
template <class Family, class Identity>
class LimbHealth;

/// The health of a whole active ragdoll. It severs the limbs whose own healths die, and takes the character out of
/// the scene a while after its own death. `Family` is `Health` or `VeskoPlayHealth`; `Identity` tells limbs apart.
template <class Family, class Identity>
class WholeBodyHealth : public Family {
public:
    using Limb = LimbHealth<Family, Identity>;

    static void Describe(Fields<WholeBodyHealth>& fields);

    void DamageFromBullet(float damage, const Vec3& hitSpot, const IBullet& bullet, Collider& hitCol) override;
    void DamageFromMelee(float damage, Transform& meleeObject, const Vec3& hitSpot, Collider& hitCol) override;
    void Kill(DamageType damageType) override;

    void SpawnRandomBlood(const Vec3& pos, const Quat& rotation, Transform& parent) const;
    /// Throws `InvalidOperation` for a limb that is missing, has no joint or has come off before.
    void DetachPart(const Limb* partHealth);
    bool HasLost(const Identity& part) const;

protected:
    void OnValidate() override;
    void Awake() override;
    /// A limb has just been recorded as lost and is about to be severed.
    virtual void ApplyLossRules() {}

private:
    void MoveToDetachedLayer(const Limb& limb) const;

    Ref<RagdollDestruction> _ragdollDestruction;
    const RandomParticleConfiguration* _randomParticleConfiguration = nullptr;
    Ref<SpawnableEntity> _entity;
    std::vector<Identity> _dismemberedParts;
};

}  // namespace game
