#pragma once

#include "engine/ai/trees/ActionTask.h"
#include "engine/ai/trees/Parameter.h"
#include "game/core/Prelude.h"

namespace game {

/// Writes how likely a soldier is to duck, which rises once it is wounded.
class GetCrouchChance : public ActionTask {
public:
    static void Describe(Fields<GetCrouchChance>& fields);

private:
    void OnStart() override;

    Parameter<float> _healthPercent;  // a fraction
    Parameter<float> _highHealthChance = 0.15f;
    Parameter<float> _lowHealthChance = 0.25f;
    Parameter<float> _crouchChance;
    Parameter<float> _highHealthThreshold = 0.5f;
};

}  // namespace game
