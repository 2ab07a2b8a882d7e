/*
 * Declares the settings that weapons share, which subclasses pull in through fields.Base; damage
 * and times can't be negative, but the throwing velocity has no limits, since its signs give the
 * direction.
 */
#include "game/weapons/data/WeaponDataSO.h"

#include "engine/content/Fields.h"

namespace game {

void WeaponDataSO::Describe(Fields<WeaponDataSO>& fields) {
    fields.Setting("weaponType", &WeaponDataSO::_weaponType);
    fields.Setting("baseDamage", &WeaponDataSO::_baseDamage, Range::AtLeast(0.0));
    fields.Setting("rateOfUse", &WeaponDataSO::_rateOfUse, Range::AtLeast(0.0));
    fields.Setting("cooldown", &WeaponDataSO::_cooldown, Range::AtLeast(0.0));
    fields.Setting("dropWeaponForce", &WeaponDataSO::_dropWeaponForce);
}

}  // namespace game
