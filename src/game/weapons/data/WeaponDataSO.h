#pragma once

#include "engine/base/Math.h"
#include "engine/content/Asset.h"
#include "game/core/Prelude.h"
#include "game/weapons/data/WeaponType.h"

namespace game {

/// The settings that every kind of weapon has.
class WeaponDataSO : public Asset {
public:
    static void Describe(Fields<WeaponDataSO>& fields);

    WeaponType Type() const { return _weaponType; }
    /// Of one bullet or one blow.
    float GetBaseDamage() const { return _baseDamage; }
    /// The least number of seconds between two uses.
    float RateOfUse() const { return _rateOfUse; }
    /// Seconds that a soldier of the battle mode takes to reload.
    float CooldownTime() const { return _cooldown; }
    /// The velocity with which a holder that faces right throws the weapon away.
    Vec2 DropWeaponForce() const { return _dropWeaponForce; }

protected:
    WeaponDataSO() = default;

private:
    WeaponType _weaponType = WeaponType::None;
    float _baseDamage = 0.0f;
    float _rateOfUse = 0.0f;
    float _cooldown = 0.0f;
    Vec2 _dropWeaponForce;
};

}  // namespace game
