/*
 * Copies the held weapon's time between uses into a tree parameter and ends at once.
 */
#include "game/battle/nodes/combat/RateOfUse.h"

#include "engine/ai/trees/TreeFields.h"
#include "game/weapons/WeaponBase.h"

namespace game {

void RateOfUse::Describe(Fields<RateOfUse>& fields) {
    fields.Base<ActionOn<HeldWeaponManager>>();
    fields.Setting("rateOfUse", &RateOfUse::_rateOfUse);
}

void RateOfUse::OnStart() {
    // Without a weapon the old value stays, and the action still succeeds.
    if (const WeaponBase* weapon = Agent().CurrentWeapon()) _rateOfUse.Set(weapon->WeaponData()->RateOfUse());
    EndAction(true);
}

}  // namespace game
