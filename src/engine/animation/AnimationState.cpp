/*
 * Keeps the time of one clip and raises the events that each step passes. `Advance` notes where
 * the step began, so `RaisePassedEvents` has to follow it. Restarting, setting the time and giving
 * way all count as jumps; a jump made by a listener ends the raising at once.
 */
#include "engine/animation/AnimationState.h"

#include "engine/base/Log.h"

namespace engine {
namespace {

void RaiseNamed(const NamedEvents& events, const std::string& name) {
    if (const auto found = events.find(name); found != events.end()) Guarded([&] { found->second.Raise(); });
}

}  // namespace

void AnimationState::SetNormalizedTime(float time) {
    _time = _previousTime = _clip.IsLooping() ? time : Clamp01(time);
    ++_jumps;
}

Event<>& AnimationState::On(std::string_view name) {
    const auto found = _listeners.find(name);
    return found != _listeners.end() ? found->second : _listeners[std::string(name)];
}

void AnimationState::ClearEvents() {
    for (auto& [name, event] : _listeners) event.Clear();
    OnEnd.Clear();
}

void AnimationState::Restart() {
    SetNormalizedTime(0.0f);
    ClearEvents();
    _eventSource = &_clip;
}

void AnimationState::GiveWay() {
    _isCurrent = false;
    ClearEvents();
    ++_jumps;
}

void AnimationState::Advance(float seconds) {
    _previousTime = _time;
    // Time runs in clip lengths: 0.1 s at speed 2 in a clip of 0.5 s adds 0.4.
    _time += seconds * _speed / _clip.Length();
    if (!_clip.IsLooping()) _time = std::clamp(_time, 0.0, 1.0);
}

float AnimationState::SampleTime() const {
    return static_cast<float>(_clip.IsLooping() ? _time - std::floor(_time) : _time);
}

void AnimationState::RaisePassedEvents(const NamedEvents& wired) {
    const double from = _previousTime;
    const double to = _time;
    const uint32_t jumps = _jumps;
    // Standing still or playing backwards raises nothing.
    if (to <= from) return;

    for (auto round = static_cast<int64_t>(std::floor(from)); static_cast<double>(round) < to; ++round) {
        const auto start = static_cast<double>(round);
        const bool ends = to >= start + 1.0;
        for (const ClipEvent& event : _eventSource->Events()) {
            const double time = start + event.time;
            // An event exactly at `to` waits for the next step, unless the round ends. From 0.9 to
            // 1.2, round 0 raises events from 0.9 up to and including 1, then `OnEnd`; round 1
            // raises those before 0.2.
            if (time < from || (time >= to && !ends)) continue;
            RaiseNamed(_listeners, event.name);
            RaiseNamed(wired, event.name);
            if (jumps != _jumps) return;
        }
        if (ends) Guarded([this] { OnEnd.Raise(); });
        if (jumps != _jumps) return;
    }
}

}  // namespace engine
