#pragma once

#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/AnimationState.h"
#include "game/characters/soldier/HitWindow.h"
#include "game/characters/soldier/SoldierAnimationStates.h"
#include "game/characters/soldier/SoldierAnimationsConfigSO.h"
#include "game/characters/soldier/SoldierAnimationsSO.h"
#include "game/core/Prelude.h"
#include "game/weapons/HeldWeaponManager.h"
#include "game/weapons/data/WeaponType.h"

namespace game {

/// What the soldiers' animation components share: the clip set of the held weapon, the attack sequence and the fists.
class SoldierAnimator : public Component {
public:
    static void Describe(Fields<SoldierAnimator>& fields);

    AnimationPlayer& GetAnimationPlayer() const { return *_animationPlayer; }
    SoldierAnimationStates GetAnimationState() const { return _animationState; }
    Fists& PunchHitboxes() { return _hitboxColliders; }

    /// Keeps the end of the current attack from leading on to another clip.
    void CancelNextState();

protected:
    /// The slot is looked up on first use, since the entity plays its idle clip before this component wakes.
    HeldWeaponManager* Slot();
    WeaponType HeldWeaponType();

    /// Plays the idle, walk or crouch clip. A weapon type without clips plays nothing.
    void PlayStance(SoldierAnimationStates stance, WeaponType weaponType);
    /// Plays the next attack of the sequence from its start and returns its state, or null if there is none.
    AnimationState* PlayNextAttack(WeaponType weaponType);

    bool IsAimed() const { return _currentState && _currentState->Weight() >= kLeastShotWeight; }
    /// Tests the fist at the attack index, which by then is that of the next attack.
    bool Punch() const;

    Ref<AnimationState> _currentState;  // of the latest attack
    int _currentAttackIndex = 0;
    Fists _hitboxColliders;
    HitWindow _hitWindow;

private:
    const SoldierAnimationsSO* ClipsFor(WeaponType weaponType) const;

    Ref<AnimationPlayer> _animationPlayer;
    const SoldierAnimationsConfigSO* _animationsConfig = nullptr;
    LayerMask _hitLayersPunch;
    float _hitDamagePunch = 0.0f;

    Ref<HeldWeaponManager> _heldWeaponManager;
    SoldierAnimationStates _animationState = SoldierAnimationStates::NONE;
};

}  // namespace game
