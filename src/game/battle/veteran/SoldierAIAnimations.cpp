/*
 * Plays attacks and stances for the weapon in hand and turns the events of an attack's clip into
 * shots and hit windows. `_usedWeaponType` holds the type that the latest attack began with; the
 * hitbox handlers compare it with the one now held, so a swing that has outlived its weapon opens
 * no window.
 */
#include "game/battle/veteran/SoldierAIAnimations.h"

#include <utility>

#include "engine/animation/AnimationState.h"

namespace game {

void SoldierAIAnimations::PlayAttack() {
    // A dropped weapon is not announced.
    if (std::exchange(_usedWeaponType, HeldWeaponType()) != HeldWeaponType()) _eventsClip = nullptr;
    AnimationState* attack = PlayNextAttack(_usedWeaponType);
    if (attack == nullptr) return;
    // The first attack after a weapon change supplies the events for the ones that follow, until
    // the clip is cleared again.
    if (_eventsClip == nullptr) _eventsClip = &attack->Clip();
    attack->UseEventsOf(*_eventsClip);
    attack->On(kShotEvent).Add(this, &SoldierAIAnimations::ShootGun);
    attack->On(kHitboxBeginEvent).Add(this, &SoldierAIAnimations::HitboxBegin);
    attack->On(kHitboxEndEvent).Add(this, &SoldierAIAnimations::HitboxEnd);
    attack->OnEnd.Add(this, &SoldierAIAnimations::EndAction);
}

void SoldierAIAnimations::WeaponSwitched() {
    CancelNextState();
    // Cleared even if the new weapon is of the same type, which the comparison in PlayAttack
    // wouldn't notice.
    _eventsClip = nullptr;
    switch (GetAnimationState()) {
        case SoldierAnimationStates::NONE:
            Log::Debug("Animation state not implemented");
            break;
        case SoldierAnimationStates::ATTACK:
            PlayAttack();
            break;
        default:
            PlayStance(GetAnimationState(), HeldWeaponType());
    }
}

void SoldierAIAnimations::ShootGun() {
    if (IsAimed() && Slot() != nullptr) Slot()->UseWeapon();
}

void SoldierAIAnimations::HitboxBegin() {
    if (StillHoldsItsWeapon()) _hitWindow.Open(GetAnimationPlayer(), [this] { return CheckHits(); });
}

void SoldierAIAnimations::HitboxEnd() {
    // Called for its side effect of clearing a stale attack's events. The window closes whatever
    // the answer, so a switch in mid-swing can't leave it open.
    StillHoldsItsWeapon();
    _hitWindow.Close();
}

bool SoldierAIAnimations::StillHoldsItsWeapon() {
    if (HeldWeaponType() == _usedWeaponType) return true;
    if (_currentState) _currentState->ClearEvents();
    return false;
}

}  // namespace game
