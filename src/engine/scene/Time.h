#pragma once

#include <cstdint>

#include "engine/base/System.h"

namespace engine {

/// The run's clock. Game time follows the time scale; real time does not. All values are seconds.
class Time : public System<Time> {
public:
    /// Game time; inside a physics step, the time of that step.
    static float Now();
    static double RealNow() { return Get()._realNow; }

    /// Game time of this frame; inside a physics step, the step's length.
    static float Delta();
    static float RealDelta() { return Get()._realDelta; }
    static uint64_t FrameCount() { return Get()._frameCount; }

    static float Scale() { return Get()._scale; }
    static void SetScale(float scale);

    static float StepLength() { return Get()._stepLength; }
    /// A length of 0 or less is refused.
    static void SetStepLength(float length);
    static bool InStep() { return Get()._inStep; }

    /// How far the frame lies beyond the last step, in steps from 0 to 1.
    static float StepFraction();

    /// 0 leaves the pace to the display.
    static int TargetFrameRate() { return Get()._targetFrameRate; }
    static void SetTargetFrameRate(int rate) { Get()._targetFrameRate = rate; }

    /// A length that is negative or not finite counts as none.
    void BeginFrame(double realDelta);
    /// Whether another physics step is due in this frame; if so, the clock is inside it until the next call.
    bool NextStep();

private:
    double _now = 0.0;
    double _realNow = 0.0;
    double _unstepped = 0.0;  // game time that the physics has yet to cover
    float _delta = 0.0f;
    float _realDelta = 0.0f;
    float _scale = 1.0f;
    float _stepLength = 0.02f;
    uint64_t _frameCount = 0;
    int _stepsThisFrame = 0;
    int _targetFrameRate = 0;
    bool _inStep = false;
};

}  // namespace engine
