#pragma once

#include "game/weapons/WeaponBase.h"
#include "game/weapons/data/MeleeDataSO.h"

namespace game {

/// A hand weapon. It deals a blow when its holder's attack animation says so.
class MeleeBase : public WeaponBase {
public:
    static void Describe(Fields<MeleeBase>& fields);

    /// Hurts the first victim in the hit collider, and tells whether there was one.
    bool MeleeHit();

    bool CanUse() const override { return true; }
    void TryUse() override {}
    void AllowUse() override {}

private:
    void OnValidate() override;

    std::vector<Collider*> CollidersInReach() const;
    void KnockBack(const Collider& victim) const;

    Ref<Collider> _hitCollider;               // a sphere or a box
    Vec2 _knockback;                          // an impulse, forward and up
    const MeleeDataSO* _meleeData = nullptr;  // none without weaponData
};

}  // namespace game
