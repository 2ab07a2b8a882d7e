#pragma once

#include <vector>

#include "engine/animation/ClipTransition.h"
#include "engine/content/Asset.h"
#include "game/core/Prelude.h"

namespace game {

/// The clips of a soldier that holds one type of weapon.
class SoldierAnimationsSO : public Asset {
public:
    static void Describe(Fields<SoldierAnimationsSO>& fields);

    const ClipTransition& Idle() const { return _idle; }
    const ClipTransition& Crouch() const { return _crouch; }
    const ClipTransition& WalkForward() const { return _walkForward; }
    const ClipTransition& WalkBackwards() const { return _walkBackwards; }
    const std::vector<ClipTransition>& AttackSequence() const { return _attackSequence; }

    /// The attack at the index, which then moves on round the sequence. Without attacks the result has no clip.
    ClipTransition GetNextAttack(int& attackIndex) const;

private:
    ClipTransition _idle;
    ClipTransition _crouch;
    ClipTransition _walkForward;
    ClipTransition _walkBackwards;
    std::vector<ClipTransition> _attackSequence;
};

}  // namespace game
