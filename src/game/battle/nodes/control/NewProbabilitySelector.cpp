/*
 * Rolls one die against a line made of the failure share followed by the children's shares, and
 * runs the child it falls on. A failed child is struck out with its weight, so the next tick reads
 * the same die against wider shares.
 */
#include "game/battle/nodes/control/NewProbabilitySelector.h"

#include "engine/ai/trees/TreeFields.h"
#include "engine/base/Random.h"

namespace game {

void NewProbabilitySelector::Describe(Fields<NewProbabilitySelector>& fields) {
    fields.Base<Composite>();
    fields.Setting("childWeights", &NewProbabilitySelector::_childWeights, Range::AtLeast(0));
    fields.Setting("failChance", &NewProbabilitySelector::_failChance, Range::AtLeast(0));
    fields.Setting("calculateDirectFailureChance", &NewProbabilitySelector::_calculateDirectFailureChance);
}

void NewProbabilitySelector::OnInit() {
    _childWeights.resize(_children.size(), 1.0f);
}

void NewProbabilitySelector::Roll() {
    float sum = 0.0f;
    for (size_t i = 0; i < _choices.size(); ++i) {
        _choices[i].weight = _childWeights[i].Get();
        sum += _choices[i].weight;
    }
    // Weights of 0.3 and 0.5 leave 0.2 for failure, and a total of 1.
    _failWeight = _calculateDirectFailureChance.Get() ? 1.0f - sum : _failChance.Get();
    _total = _failWeight + sum;
    _die = Random::Value();
}

Status NewProbabilitySelector::OnExecute() {
    // A running node keeps its die and weights.
    if (GetStatus() == Status::Resting || GetStatus() == Status::Failure) Roll();
    float reach = _failWeight / _total;
    if (_die < reach) return Status::Failure;

    for (size_t i = 0; i < _choices.size(); ++i) {
        Choice& choice = _choices[i];
        if (choice.failed) continue;
        reach += choice.weight / _total;
        if (!(_die <= reach)) continue;

        const Status status = _children[i]->Execute();
        if (status == Status::Success || status == Status::Running) return status;
        if (status == Status::Failure) {
            choice.failed = true;
            // With those weights a die of 0.4 picks the first child; once it fails, the total is
            // 0.7, failure reaches 0.29, and the die falls to the second.
            _total -= choice.weight;
            return Status::Running;
        }
    }
    return Status::Failure;
}

}  // namespace game
