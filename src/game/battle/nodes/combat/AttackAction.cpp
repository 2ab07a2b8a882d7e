/*
 * Checks, for an attack whose clip is still playing, that the weapon type noted at its start is
 * still in hand.
 */
#include "game/battle/nodes/combat/AttackAction.h"

#include "engine/ai/trees/TreeFields.h"

namespace game {

void AttackAction::Describe(Fields<AttackAction>& fields) {
    fields.Base<ActionOn<HeldWeaponManager>>();
    fields.Setting("animationPlayer", &AttackAction::_animationPlayer);
}

bool AttackAction::StillHoldsItsWeapon() {
    const HeldWeaponManager* slot = FindAgent();
    // Only types are compared, so a swap for another weapon of the same type goes unnoticed.
    if (slot != nullptr && slot->CurrentWeaponType() == _weaponType) return true;
    if (_state) _state->ClearEvents();
    return false;
}

}  // namespace game
