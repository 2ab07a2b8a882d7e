#pragma once

#include "game/characters/soldier/SoldierAnimationStates.h"
#include "game/characters/soldier/SoldierAnimator.h"
#include "game/core/Prelude.h"
#include "game/weapons/data/WeaponType.h"

namespace game {

/// Plays a soldier's idle, attack and shot clips. Their events fire the gun and open and close the hit window.
class SoldierAnimationController : public SoldierAnimator {
public:
    static void Describe(Fields<SoldierAnimationController>& fields);

    void PlayIdle(WeaponType weaponType) { PlayStance(SoldierAnimationStates::IDLE, weaponType); }
    /// Loops through the attack sequence until another clip is played or `CancelNextState` is called.
    void PlayAttack(WeaponType weaponType, bool firstUse, bool autoReload);
    /// One shot, then back to idle.
    void PlayShoot(bool autoReload);
    void ShootGun(bool autoReload);
    void WeaponSwitched(WeaponType weaponType);

    void HitboxBegin();
    void HitboxEnd() { _hitWindow.Close(); }

private:
    void RestartAttack(WeaponType weaponType);
    void UseGun(bool autoReload);
    bool CheckHits();
    void EndShot() { PlayIdle(HeldWeaponType()); }
};

}  // namespace game
