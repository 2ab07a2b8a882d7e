/*
 * Advances game and real time once a frame and cuts game time into physics steps of equal length.
 * `BeginFrame` adds the scaled frame to a backlog; `NextStep` is then called until it returns
 * false, and takes one step off the backlog each time it returns true.
 */
#include "engine/scene/Time.h"

#include "engine/base/Log.h"
#include "engine/base/Math.h"

namespace engine {
namespace {

// A slow machine slows the game down instead of falling ever further behind.
constexpr double kLongestFrame = 0.1;
constexpr int kMaxStepsPerFrame = 6;

}  // namespace

float Time::Now() {
    const Time& time = Get();
    // With the clock at 10.05, a backlog of 0.05 and steps of 0.02, the first step reads 10.02 and
    // the second 10.04.
    return static_cast<float>(time._inStep ? time._now - time._unstepped : time._now);
}

float Time::Delta() {
    const Time& time = Get();
    return time._inStep ? time._stepLength : time._delta;
}

void Time::SetScale(float scale) {
    if (std::isfinite(scale) && scale >= 0.0f) {
        Get()._scale = scale;
    } else {
        Log::Warning("A time scale of {} is refused.", scale);
    }
}

void Time::SetStepLength(float length) {
    if (std::isfinite(length) && length > 0.0f) {
        Get()._stepLength = length;
    } else {
        Log::Warning("A physics step of {} s is refused.", length);
    }
}

float Time::StepFraction() {
    return Clamp01(static_cast<float>(Get()._unstepped) / StepLength());
}

void Time::BeginFrame(double realDelta) {
    if (!std::isfinite(realDelta) || realDelta < 0.0) {
        Log::Warning("A frame of {} s was taken as none.", realDelta);
        realDelta = 0.0;
    }
    // The limit comes before the scale: 0.5 s at scale 2 adds 0.2 s of game time.
    const double delta = std::min(realDelta, kLongestFrame) * _scale;
    _realDelta = static_cast<float>(realDelta);
    _realNow += realDelta;
    _delta = static_cast<float>(delta);
    _now += delta;
    _unstepped += delta;
    _stepsThisFrame = 0;
    ++_frameCount;
}

bool Time::NextStep() {
    // Past the step limit whole steps are dropped and the remainder is kept: 0.13 becomes 0.01.
    if (_stepsThisFrame == kMaxStepsPerFrame) _unstepped = std::fmod(_unstepped, _stepLength);
    _inStep = _unstepped >= _stepLength && _scale > 0.0f;
    if (_inStep) {
        _unstepped -= _stepLength;
        ++_stepsThisFrame;
    }
    return _inStep;
}

}  // namespace engine
