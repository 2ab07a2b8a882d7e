#pragma once

#include "engine/animation/AnimationClip.h"
#include "game/characters/soldier/SoldierAnimationStates.h"
#include "game/characters/soldier/SoldierAnimator.h"
#include "game/core/Prelude.h"
#include "game/weapons/data/WeaponType.h"

namespace game {

/// Plays the state-machine soldier's clips. An attack fires the gun or throws a punch, and returns to idle.
class SoldierAIAnimations : public SoldierAnimator {
public:
    void PlayIdle() { PlayStance(SoldierAnimationStates::IDLE, HeldWeaponType()); }
    void PlayCrouch() { PlayStance(SoldierAnimationStates::CROUCH, HeldWeaponType()); }
    void PlayWalkForward() { PlayStance(SoldierAnimationStates::WALKF, HeldWeaponType()); }
    void PlayWalkBackwards() { PlayStance(SoldierAnimationStates::WALKB, HeldWeaponType()); }
    void PlayAttack();

    /// Carries on with the same kind of clip, from the new weapon's set.
    void WeaponSwitched();

private:
    void ShootGun();
    void HitboxBegin();
    void HitboxEnd();
    void EndAction() { PlayIdle(); }
    bool CheckHits() const { return _usedWeaponType == WeaponType::None && Punch(); }
    bool StillHoldsItsWeapon();

    const AnimationClip* _eventsClip = nullptr;     // the weapon's first attack, whose event times serve all later ones
    WeaponType _usedWeaponType = WeaponType::None;  // when the attack began
};

}  // namespace game
