#include "game/weapons/data/WeaponDataSO.h"

#include "engine/content/Fields.h"

namespace game {

void WeaponDataSO::Describe(Fields<WeaponDataSO>& fields) {
    fields.Setting("weaponType", &WeaponDataSO::_weaponType);
    fields.Setting("baseDamage", &WeaponDataSO::_baseDamage);
    fields.Setting("rateOfUse", &WeaponDataSO::_rateOfUse);
    fields.Setting("cooldown", &WeaponDataSO::_cooldown);
    fields.Setting("dropWeaponForce", &WeaponDataSO::_dropWeaponForce);
}

}  // namespace game
