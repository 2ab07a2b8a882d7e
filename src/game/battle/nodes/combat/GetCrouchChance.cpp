/*
 * Picks one of two configured chances by comparing health with a threshold, writes it for the tree
 * and ends at once.
 */
#include "game/battle/nodes/combat/GetCrouchChance.h"

#include "engine/ai/trees/TreeFields.h"

namespace game {

void GetCrouchChance::Describe(Fields<GetCrouchChance>& fields) {
    fields.Setting("healthPercent", &GetCrouchChance::_healthPercent);
    fields.Setting("highHealthChance", &GetCrouchChance::_highHealthChance, Range::Fraction());
    fields.Setting("lowHealthChance", &GetCrouchChance::_lowHealthChance, Range::Fraction());
    fields.Setting("crouchChance", &GetCrouchChance::_crouchChance);
    fields.Setting("highHealthThreshold", &GetCrouchChance::_highHealthThreshold);
}

void GetCrouchChance::OnStart() {
    // With the defaults, health of 0.8 gives 0.15 and 0.3 gives 0.25; exactly 0.5 is not above the
    // threshold and also gives 0.25.
    const bool healthy = _healthPercent.Get() > _highHealthThreshold.Get();
    _crouchChance.Set(healthy ? _highHealthChance.Get() : _lowHealthChance.Get());
    EndAction(true);
}

}  // namespace game
