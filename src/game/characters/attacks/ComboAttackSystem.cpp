/*
 * Runs a combo as a chain of routines. StartCombo opens a cancellation source and starts the first
 * ComboStep, which draws a move by weight, plays its clip, waits for the drawn share of it and
 * then starts the next step with the same token. EndCombo cancels that token, which stops the
 * chain at its next check.
 */
#include "game/characters/attacks/ComboAttackSystem.h"

#include "engine/async/Routines.h"
#include "engine/base/Random.h"
#include "engine/content/Fields.h"

namespace game {

void AttackMoveInfo::Describe(Fields<AttackMoveInfo>& fields) {
    fields.Setting("attackAnimation", &AttackMoveInfo::AttackAnimation);
    // A clip that does not loop stops at its end, which a later share would wait for in vain.
    fields.Setting("attackDurationRange", &AttackMoveInfo::AttackDurationRange, Range::Fraction());
    fields.Setting("weight", &AttackMoveInfo::Weight, Range::AtLeast(0.0));
    fields.Setting("attackEnd", &AttackMoveInfo::AttackEnd);
}

void ComboAttackSystem::Describe(Fields<ComboAttackSystem>& fields) {
    fields.Setting("combos", &ComboAttackSystem::_combos);
    fields.Operation("StartCombo", &ComboAttackSystem::StartCombo);
    fields.Operation("EndCombo", &ComboAttackSystem::EndCombo);
}

void ComboAttackSystem::StartCombo() {
    // Without this a second start would leave the old chain running beside the new one.
    EndCombo();
    if (_animationPlayer->CurrentState() == nullptr) {
        Log::Info("Current state is null for some reason");
        return;
    }
    StartRoutine(*this, ComboStep(_cancellationTokenSource.emplace().Token()));
}

void ComboAttackSystem::EndCombo() {
    if (_cancellationTokenSource) _cancellationTokenSource->Cancel();
    _cancellationTokenSource.reset();
}

void ComboAttackSystem::OnValidate() {
    // A weight of 0 turns into 1, so it cannot be used to switch a move off.
    for (AttackMoveInfo& move : _combos) {
        if (move.Weight == 0.0f) move.Weight = 1.0f;
    }
}

const AttackMoveInfo* ComboAttackSystem::ChooseWeightCombo() const {
    float total = 0.0f;
    for (const AttackMoveInfo& move : _combos) total += move.Weight;
    const float draw = Random::Range(0.0f, total);

    // With weights 1 and 3 a draw of 2.5 passes the first move (sum 1) and takes the second (sum
    // 4). A move without a clip still adds its weight, so its share falls to the next move that
    // has one.
    float sum = 0.0f;
    for (const AttackMoveInfo& move : _combos) {
        sum += move.Weight;
        if (move.AttackAnimation && sum >= draw) return &move;
    }
    return !_combos.empty() && _combos.back().AttackAnimation ? &_combos.back() : nullptr;
}

Task<> ComboAttackSystem::ComboStep(CancellationToken token) {
    // The pointer leads into _combos and is used again after the wait, so the list must not change
    // while a combo runs.
    const AttackMoveInfo* move = ChooseWeightCombo();
    if (move == nullptr) {
        EndCombo();
        co_return;
    }

    _animationPlayer->Play(move->AttackAnimation);
    const float duration = Random::Range(move->AttackDurationRange);
    co_await WaitUntil(
        [&] { return token.IsCancelled() || _animationPlayer->CurrentState()->NormalizedTime() >= duration; });

    // After a cancel no further step starts, but the interrupted move still raises its AttackEnd.
    if (!token.IsCancelled()) StartRoutine(*this, ComboStep(token));
    move->AttackEnd.Raise();
}

}  // namespace game
