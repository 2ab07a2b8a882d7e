#pragma once

#include <vector>

#include "engine/ai/trees/Parameter.h"
#include "engine/animation/ClipTransition.h"
#include "engine/async/Task.h"
#include "game/battle/nodes/combat/AttackAction.h"
#include "game/characters/soldier/HitWindow.h"
#include "game/core/Prelude.h"

namespace game {

/// Base of the blows: plays its clips in turn, each with a hit window between "HitboxBegin" and "HitboxEnd".
class SwingAction : public AttackAction {
public:
    static void Describe(Fields<SwingAction>& fields);

protected:
    int AttackIndex() const { return _attackIndex.Get(); }

    /// How many attacks there are before the index comes round.
    virtual size_t AttackCount() const { return _inputClips.size(); }
    virtual void TakeWeapon() {}
    /// Tells whether the blow landed.
    virtual bool CheckHits() = 0;

private:
    void OnStart() final;
    void PlayAttack();
    void HitboxBegin();
    void HitboxEnd();
    void EndAttack();
    void IncreaseAttackIndex();
    Task<> Attacking();

    std::vector<ClipTransition> _inputClips;
    Parameter<bool> _isAttacking;  // written: true until the clip ends or is displaced
    Parameter<int> _attackIndex;

    HitWindow _hitWindow;
    bool _attackingRoutine = false;  // is running
};

}  // namespace game
