/*
 * Tests the current attack's fist against the configured layers, but only for an attack that began
 * with no weapon in hand.
 */
#include "game/battle/nodes/combat/PunchAttackWithAnimation.h"

#include "engine/ai/trees/TreeFields.h"
#include "game/weapons/HeldWeaponManager.h"
#include "game/weapons/data/WeaponType.h"

namespace game {

void PunchAttackWithAnimation::Describe(Fields<PunchAttackWithAnimation>& fields) {
    fields.Base<SwingAction>();
    fields.Setting("hitboxColliders", &PunchAttackWithAnimation::_hitboxColliders);
    fields.Setting("hitLayers", &PunchAttackWithAnimation::_hitLayers);
    fields.Setting("hitDamage", &PunchAttackWithAnimation::_hitDamage, Range::AtLeast(0));
}

bool PunchAttackWithAnimation::CheckHits() {
    const HeldWeaponManager* slot = FindAgent();
    // The slot may be null, so it is tested before it is dereferenced. The noted type comes before
    // PunchWith, so an armed attack never reaches the hit test.
    return slot != nullptr && _weaponType == WeaponType::None &&
           PunchWith(*slot, _hitboxColliders.Get(), AttackIndex(), _hitLayers.Get(), _hitDamage.Get());
}

}  // namespace game
