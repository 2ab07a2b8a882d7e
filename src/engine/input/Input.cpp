/*
 * Replays queued finger events in order, from the physics step or the frame as the mode says, and
 * keeps the list of touches current. Listeners hear the time before each event and once more at
 * the end.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

constexpr double kLongestWaitForStep = 0.06;  // seconds of real time

}  // namespace

void Input::Enqueue(FingerPhase phase, int64_t finger, const Vec2& position) {
    Enqueue({.phase = phase, .finger = finger, .position = position, .time = Time::RealNow()});
}

void Input::ProcessInStep() {
    _lastStepTime = Time::RealNow();
    if (_mode == InputUpdateMode::PhysicsStep) Process();
}

void Input::ProcessInFrame() {
    const bool starved = Time::Scale() == 0.0f || Time::RealNow() - _lastStepTime > kLongestWaitForStep;
    if (_mode == InputUpdateMode::FrameUpdate || starved) Process();
}

void Input::Process() {
    // The queue is emptied first, so an event enqueued by a listener waits for the next
    // processing.
    for (const FingerEvent& event : std::exchange(_queue, {})) {
        Guarded([&] { TimePassed.Raise(event.time); });
        Guarded([&] { Apply(event); });
    }
    Guarded([&] { TimePassed.Raise(Time::RealNow()); });
}

void Input::Apply(const FingerEvent& event) {
    const auto find = [&] { return std::ranges::find(_touches, event.finger, &Touch::finger); };
    const bool isDown = find() != _touches.end();
    // Ignores a Down of a listed finger and any other phase of an unlisted one.
    if (!IsFinite(event.position) || isDown == (event.phase == FingerPhase::Down)) return;
    if (!isDown) AddTouch(event);

    const auto touch = find();
    const int slot = touch->slot;
    touch->position = event.position;
    if (event.phase == FingerPhase::Up || event.phase == FingerPhase::Cancel) _touches.erase(touch);
    if (slot != Touch::kNoSlot) FingerChanged.Raise(event, slot);
}

void Input::AddTouch(const FingerEvent& event) {
    if (event.gestureOnly) {
        _touches.push_back({event.finger, Touch::kNoSlot, event.position});
        return;
    }
    // Takes the lowest free slot: with 0 and 2 in use, the new finger gets 1 and goes between
    // them. Touches without a slot stay at the end.
    int slot = 0;
    while (std::cmp_less(slot, _touches.size()) && _touches[slot].slot == slot) ++slot;
    _touches.insert(_touches.begin() + slot, {event.finger, slot, event.position});
}

}  // namespace engine
