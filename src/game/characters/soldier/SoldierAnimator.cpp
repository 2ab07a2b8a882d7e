/*
 * Supplies what soldiers' animation components build on: choosing clips by weapon type, stepping
 * through the attack sequence and testing a punch. `PlayNextAttack` keeps the state of the latest
 * attack and returns it, so that derived classes can attach their handlers to it. The attack index
 * serves both the sequence, which advances it, and the fists, which are picked by it.
 */
#include "game/characters/soldier/SoldierAnimator.h"

#include "engine/animation/ClipTransition.h"
#include "engine/content/Fields.h"

namespace game {

namespace {

// Any stance without a case of its own, `ATTACK` and `NONE` included, gets the idle clip.
ClipTransition StanceClip(const SoldierAnimationsSO& clips, SoldierAnimationStates stance) {
    switch (stance) {
        case SoldierAnimationStates::WALKF:
            return clips.WalkForward();
        case SoldierAnimationStates::WALKB:
            return clips.WalkBackwards();
        case SoldierAnimationStates::CROUCH:
            return clips.Crouch();
        default:
            return clips.Idle();
    }
}

}  // namespace

void SoldierAnimator::Describe(Fields<SoldierAnimator>& fields) {
    fields.Setting("animationPlayer", &SoldierAnimator::_animationPlayer);
    fields.Setting("animationsConfig", &SoldierAnimator::_animationsConfig);
    fields.Setting("hitboxColliders", &SoldierAnimator::_hitboxColliders);
    fields.Setting("hitLayersPunch", &SoldierAnimator::_hitLayersPunch);
    fields.Setting("hitDamagePunch", &SoldierAnimator::_hitDamagePunch, Range::AtLeast(0.0));
    fields.State("animationState", &SoldierAnimator::_animationState);
    fields.State("currentAttackIndex", &SoldierAnimator::_currentAttackIndex);
    fields.Operation("CancelNextState", &SoldierAnimator::CancelNextState);
}

void SoldierAnimator::CancelNextState() {
    // Only the end handlers are removed, so the clip's other events keep theirs. With the state
    // forgotten, `IsAimed` is false until the next attack starts.
    if (_currentState) _currentState->OnEnd.Clear();
    _currentState = nullptr;
}

HeldWeaponManager* SoldierAnimator::Slot() {
    // The search is repeated on each call until a manager is found, and its result is then kept.
    if (!_heldWeaponManager) _heldWeaponManager = GetComponent<HeldWeaponManager>();
    return _heldWeaponManager.Get();
}

WeaponType SoldierAnimator::HeldWeaponType() {
    return Slot() != nullptr ? Slot()->CurrentWeaponType() : WeaponType::None;
}

const SoldierAnimationsSO* SoldierAnimator::ClipsFor(WeaponType weaponType) const {
    return _animationsConfig != nullptr ? _animationsConfig->GetAnimationsForWeapon(weaponType) : nullptr;
}

void SoldierAnimator::PlayStance(SoldierAnimationStates stance, WeaponType weaponType) {
    // The stance is recorded even if the weapon type has no clips, in which case the clip that was
    // playing goes on.
    _animationState = stance;
    if (const SoldierAnimationsSO* clips = ClipsFor(weaponType)) _animationPlayer->Play(StanceClip(*clips, stance));
}

AnimationState* SoldierAnimator::PlayNextAttack(WeaponType weaponType) {
    _animationState = SoldierAnimationStates::ATTACK;
    // Closing also clears the mark of an earlier hit, so that the new swing can land one of its
    // own.
    _hitWindow.Close();
    const SoldierAnimationsSO* clips = ClipsFor(weaponType);
    _currentState =
        clips != nullptr ? _animationPlayer->PlayFromStart(clips->GetNextAttack(_currentAttackIndex)) : nullptr;
    return _currentState.Get();
}

bool SoldierAnimator::Punch() const {
    // The index has moved on since the clip started: in a sequence of two, attack 0 tests fist 1
    // and attack 1 tests fist 0. The order of the hitboxes in content has to allow for this.
    return PunchWith(*this, _hitboxColliders, _currentAttackIndex, _hitLayersPunch, _hitDamagePunch);
}

}  // namespace game
