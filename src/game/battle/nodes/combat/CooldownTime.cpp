/*
 * Copies the held weapon's cooldown into a tree parameter and ends at once.
 */
#include "game/battle/nodes/combat/CooldownTime.h"

#include "engine/ai/trees/TreeFields.h"
#include "game/weapons/WeaponBase.h"

namespace game {

void CooldownTime::Describe(Fields<CooldownTime>& fields) {
    fields.Base<ActionOn<HeldWeaponManager>>();
    fields.Setting("cooldownTime", &CooldownTime::_cooldownTime);
}

void CooldownTime::OnStart() {
    // With empty hands the parameter keeps its earlier value, and the action still succeeds.
    if (const WeaponBase* weapon = Agent().CurrentWeapon()) _cooldownTime.Set(weapon->WeaponData()->CooldownTime());
    EndAction(true);
}

}  // namespace game
