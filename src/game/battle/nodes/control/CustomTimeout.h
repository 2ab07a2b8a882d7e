#pragma once

#include <string>

#include "engine/ai/trees/ConditionTask.h"
#include "engine/ai/trees/Parameter.h"
#include "game/core/Prelude.h"

namespace game {

/// Holds once a random span of the tree's time has passed since it was enabled.
class CustomTimeout : public ConditionTask {
public:
    static void Describe(Fields<CustomTimeout>& fields);
    void Enable() override;
    std::string Info() const override;

private:
    bool Check() override { return Elapsed() >= _timeout.Get(); }
    float Elapsed() const;

    float _minRandom = 0.0f;  // seconds
    float _maxRandom = 0.0f;
    Parameter<float> _timeout = 1.0f;  // written with each draw
    float _startTime = 0.0f;
};

}  // namespace game
