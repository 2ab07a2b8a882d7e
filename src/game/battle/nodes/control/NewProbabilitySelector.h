#pragma once

#include <vector>

#include "engine/ai/trees/Composite.h"
#include "engine/ai/trees/Node.h"
#include "engine/ai/trees/Parameter.h"
#include "game/core/Prelude.h"

namespace game {

/// Picks a child at random by weight, or fails by chance. When the pick fails, the same die picks among the rest.
class NewProbabilitySelector : public Composite {
public:
    static void Describe(Fields<NewProbabilitySelector>& fields);

private:
    struct Choice {
        float weight = 0.0f;
        bool failed = false;
    };

    void OnInit() override;
    void OnGraphStarted() override { OnReset(); }
    void OnReset() override { _choices.assign(_children.size(), {}); }
    Status OnExecute() override;
    void Roll();

    std::vector<Parameter<float>> _childWeights;  // 1 for a child that has none
    Parameter<float> _failChance;
    Parameter<bool> _calculateDirectFailureChance;  // whatever the weights leave of 1 is the chance to fail

    std::vector<Choice> _choices;
    float _die = 0.0f;
    float _failWeight = 0.0f;
    float _total = 0.0f;
};

}  // namespace game
