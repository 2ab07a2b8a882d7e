#pragma once

#include "engine/ai/trees/Decorator.h"
#include "engine/ai/trees/Node.h"
#include "engine/ai/trees/Parameter.h"
#include "engine/async/Task.h"
#include "game/core/Prelude.h"

namespace game {

/// Gives its child one tick for each cooldown. The pass that starts a cooldown fails.
class CustomFilter : public Decorator {
public:
    static void Describe(Fields<CustomFilter>& fields);

private:
    Status OnExecute() override;
    void OnGraphStopped() override { _currentTime = 0.0f; }
    Task<> Cooldown();

    Parameter<float> _coolDownTime = 5.0f;
    bool _inactiveWhenLimited = true;  // optional while it cools down, instead of failing

    float _currentTime = 0.0f;  // left of the cooldown
    bool _coolingDown = false;
    bool _canExecute = false;
};

}  // namespace game
