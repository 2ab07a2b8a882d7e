/*
 * Plays a soldier's attack, shot and idle clips and ties their events to the gun and the hit
 * window. `PlayAttack` forms a chain in which the end of one attack plays the next, while a shot
 * ends in the idle clip. A weapon switch cuts the pending follow-up and then restarts the current
 * family of clips for the new weapon. While the hit window is open, `CheckHits` asks the melee
 * weapon or, with empty hands, the fists.
 */
#include "game/characters/soldier/SoldierAnimationController.h"

#include "engine/animation/AnimationState.h"
#include "engine/content/Fields.h"
#include "game/weapons/GunBase.h"
#include "game/weapons/MeleeBase.h"
#include "game/weapons/WeaponBase.h"

namespace game {

void SoldierAnimationController::Describe(Fields<SoldierAnimationController>& fields) {
    fields.Base<SoldierAnimator>();
    fields.Operation("PlayIdle", &SoldierAnimationController::PlayIdle);
    fields.Operation("PlayAttack", &SoldierAnimationController::PlayAttack);
    fields.Operation("PlayShoot", &SoldierAnimationController::PlayShoot);
    fields.Operation("HitboxBegin", &SoldierAnimationController::HitboxBegin);
    fields.Operation("HitboxEnd", &SoldierAnimationController::HitboxEnd);
}

void SoldierAnimationController::PlayAttack(WeaponType weaponType, bool firstUse, bool autoReload) {
    // Must come before `PlayNextAttack`, which reads the index and moves it on.
    if (firstUse) _currentAttackIndex = 0;
    AnimationState* attack = PlayNextAttack(weaponType);
    if (attack == nullptr) return;
    Log::Debug("{}", _currentAttackIndex);
    attack->On(kShotEvent).Add(this, [this, autoReload] { UseGun(autoReload); });
    attack->On(kHitboxBeginEvent).Add(this, &SoldierAnimationController::HitboxBegin);
    attack->On(kHitboxEndEvent).Add(this, &SoldierAnimationController::HitboxEnd);
    // Passes false for `firstUse`, so the sequence goes on from the advanced index. With three
    // attacks the chain runs 0, 1, 2, 0.
    attack->OnEnd.Add(this, [this, weaponType, autoReload] { PlayAttack(weaponType, false, autoReload); });
}

void SoldierAnimationController::PlayShoot(bool autoReload) {
    AnimationState* shot = PlayNextAttack(HeldWeaponType());
    if (shot == nullptr) return;
    shot->On(kShotEvent).Add(this, [this, autoReload] { ShootGun(autoReload); });
    shot->OnEnd.Add(this, &SoldierAnimationController::EndShot);
}

void SoldierAnimationController::ShootGun(bool autoReload) {
    // Only the shots of `PlayShoot` pass this weight test; the shot event of an attack chain goes
    // straight to `UseGun`.
    if (IsAimed()) UseGun(autoReload);
}

void SoldierAnimationController::UseGun(bool autoReload) {
    if (Slot() != nullptr) Slot()->UseGunAuto(autoReload);
}

void SoldierAnimationController::WeaponSwitched(WeaponType weaponType) {
    // Has to come first, since the end of the old attack would otherwise play a follow-up for the
    // weapon type that it captured.
    CancelNextState();
    switch (GetAnimationState()) {
        case SoldierAnimationStates::ATTACK:
            RestartAttack(weaponType);
            break;
        case SoldierAnimationStates::IDLE:
            PlayIdle(weaponType);
            break;
        // The walk and crouch clips carry on unchanged after a switch.
        default:
            Log::Info("Animation state not implemented");
    }
}

void SoldierAnimationController::RestartAttack(WeaponType weaponType) {
    _currentAttackIndex = 0;
    WeaponBase* weapon = Slot() != nullptr ? Slot()->CurrentWeapon() : nullptr;
    if (weapon != nullptr && weapon->As<GunBase>() != nullptr) {
        PlayShoot(true);
    } else {
        // The index is already 0 here, so the sequence starts at its first attack even though
        // `firstUse` is false.
        PlayAttack(weaponType, false, false);
    }
}

void SoldierAnimationController::HitboxBegin() {
    // The list of fists decides for melee weapons too: while it is empty, no window opens for them
    // either.
    if (!_hitboxColliders.empty()) _hitWindow.Open(GetAnimationPlayer(), [this] { return CheckHits(); });
}

bool SoldierAnimationController::CheckHits() {
    WeaponBase* weapon = Slot() != nullptr ? Slot()->CurrentWeapon() : nullptr;
    if (weapon == nullptr) return Punch();
    auto* melee = weapon->As<MeleeBase>();
    // A held weapon that is not a melee weapon, such as a gun, never lands a hit here.
    return melee != nullptr && melee->MeleeHit();
}

}  // namespace game
