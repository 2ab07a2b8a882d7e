#pragma once

#include "game/battle/nodes/combat/SwingAction.h"
#include "game/core/Prelude.h"
#include "game/weapons/MeleeBase.h"
#include "game/weapons/WeaponBase.h"

namespace game {

/// Swings the held melee weapon. With anything else in hand it hits nothing.
class MeleeAttackWithAnimation : public SwingAction {
    void TakeWeapon() override {
        WeaponBase* weapon = Agent().CurrentWeapon();
        _meleeWeapon = weapon != nullptr ? weapon->As<MeleeBase>() : nullptr;
    }

    bool CheckHits() override { return _meleeWeapon && _meleeWeapon->MeleeHit(); }

    Ref<MeleeBase> _meleeWeapon;
};

}  // namespace game
