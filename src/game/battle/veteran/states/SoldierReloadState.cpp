/*
 * Counts game time up to the weapon's cooldown, then refills a gun and changes to shooting;
 * derived states call InitReload on entry so that an earlier count does not shorten the wait.
 */
#include "game/battle/veteran/states/SoldierReloadState.h"

#include "game/battle/veteran/BasePlayerAI.h"
#include "game/weapons/GunBase.h"
#include "game/weapons/WeaponBase.h"

namespace game {

void SoldierReloadState::OnEnter() {
    InitReload();
    Animations().PlayIdle();
}

void SoldierReloadState::ReloadStep() {
    WeaponBase* weapon = _baseAI.GetHeldWeaponManager().CurrentWeapon();
    if (weapon != nullptr && _reloadTimeElapsed < weapon->WeaponData()->CooldownTime()) {
        _reloadTimeElapsed += Time::Delta();
        return;
    }
    // With no weapon there is no wait either.
    if (auto* gun = weapon != nullptr ? weapon->As<GunBase>() : nullptr) gun->Reload();
    ChangeTo(BasePlayerAI::SHOOT_ID);
}

}  // namespace game
