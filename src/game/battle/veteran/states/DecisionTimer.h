#pragma once

#include "engine/base/Random.h"
#include "game/core/Prelude.h"

namespace game {

/// Paces a state's decisions: one falls due each time a random span has passed.
class DecisionTimer {
public:
    DecisionTimer(float least, float most) : _decisionCooldownMin(least), _decisionCooldownMax(most) {}

    void ResetDecisionMaking() {
        _decisionCooldown = Random::Range(_decisionCooldownMin, _decisionCooldownMax);
        _timeSinceLastDecision = 0.0f;
    }

    void MakeDue() { _timeSinceLastDecision = _decisionCooldown; }
    void Advance() { _timeSinceLastDecision += Time::Delta(); }

    /// Whether a decision is due; if so, the wait for the next begins.
    bool TakeDecision() {
        if (_timeSinceLastDecision < _decisionCooldown) return false;
        ResetDecisionMaking();
        return true;
    }

private:
    float _decisionCooldownMin;
    float _decisionCooldownMax;
    float _decisionCooldown = 1.0f;
    float _timeSinceLastDecision = 0.0f;
};

}  // namespace game
