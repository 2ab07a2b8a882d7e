#pragma once

#include "game/characters/CharacterEntity.h"
#include "game/effects/ParticleId.h"
#include "game/health/Health.h"
#include "game/weapons/HeldWeaponManager.h"

namespace game {

/// A character made of jointed `BodyPart`s. It lets go of its weapon for good when it dies.
class HumanoidEntity : public CharacterEntity {
public:
    static void Describe(Fields<HumanoidEntity>& fields);

    void SpawnBlood(Transform& parent, const Vec3& position, const Quat& rotation) const;
    /// Keeps a held gun firing; for the interaction controller's `activateUpdateEvent`.
    void ActivateUpdate();

private:
    void OnValidate() override;
    void Start() override;
    void OnDestroy() override;

    void OnDeath();

    Ref<Health> _health;
    Ref<HeldWeaponManager> _heldWeaponManager;  // optional
    ParticleId _bloodParticleID;
};

}  // namespace game
