/*
 * Plays one swing for each start and leaves the rest to animation events. The action ends at once;
 * the clip's events open and close the hit window, and its end moves on the index that the next
 * start reads.
 */
#include "game/battle/nodes/combat/SwingAction.h"

#include "engine/ai/trees/TreeFields.h"
#include "engine/async/Routines.h"
#include "game/characters/soldier/SoldierAnimationStates.h"

namespace game {

void SwingAction::Describe(Fields<SwingAction>& fields) {
    fields.Base<AttackAction>();
    fields.Setting("inputClips", &SwingAction::_inputClips);
    fields.Setting("isAttacking", &SwingAction::_isAttacking);
    fields.Setting("attackIndex", &SwingAction::_attackIndex);
}

void SwingAction::OnStart() {
    // Success tells only that there are clips, whatever the index turns out to be.
    EndAction(!_inputClips.empty());
    NoteWeaponType();
    TakeWeapon();
    if (AttackCount() > 0 && static_cast<size_t>(AttackIndex()) < _inputClips.size()) PlayAttack();
}

void SwingAction::PlayAttack() {
    // A swing cut short may not have reached its HitboxEnd, so its window is closed before the
    // next begins.
    _hitWindow.Close();
    PlayFromStart(_inputClips[AttackIndex()]);
    _isAttacking.Set(true);
    // One routine serves swings that follow each other closely, as it reads _state anew each
    // frame.
    if (!_attackingRoutine) StartRoutine(*this, Attacking());
    _state->On(kHitboxBeginEvent).Add(this, &SwingAction::HitboxBegin);
    _state->On(kHitboxEndEvent).Add(this, &SwingAction::HitboxEnd);
    _state->OnEnd.Add(this, &SwingAction::EndAttack);
}

void SwingAction::HitboxBegin() {
    if (StillHoldsItsWeapon()) _hitWindow.Open(*_animationPlayer.Get(), [this] { return CheckHits(); });
}

void SwingAction::HitboxEnd() {
    StillHoldsItsWeapon();
    _hitWindow.Close();
}

void SwingAction::EndAttack() {
    _isAttacking.Set(false);
    _hitWindow.Close();
    IncreaseAttackIndex();
}

void SwingAction::IncreaseAttackIndex() {
    // With 3 attacks the index runs 0, 1, 2 and back to 0.
    _attackIndex.Set((AttackIndex() + 1) % static_cast<int>(AttackCount()));
}

Task<> SwingAction::Attacking() {
    _attackingRoutine = true;
    while (_state && _state->IsPlaying() && _isAttacking.Get()) co_await NextFrame();
    Log::Debug("Not attacking now");
    _isAttacking.Set(false);
    _attackingRoutine = false;
}

}  // namespace game
