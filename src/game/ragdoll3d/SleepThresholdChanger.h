/*
 * Copies the configured threshold to the required Rigidbody once, when the component starts, so a
 * later change of the field does not reach the body.
 */
#pragma once

#include "engine/content/Fields.h"
#include "engine/physics3d/Rigidbody.h"
#include "game/core/Prelude.h"

namespace game {

/// Sets how readily its body falls asleep.
class SleepThresholdChanger : public Component {
public:
    static void Describe(Fields<SleepThresholdChanger>& fields) {
        fields.Setting("sleepThreshold", &SleepThresholdChanger::_sleepThreshold, Range::AtLeast(0));
    }

private:
    void Start() override { RequireComponent<Rigidbody>().SetSleepThreshold(_sleepThreshold); }

    float _sleepThreshold = 0.005f;
};

}  // namespace game
