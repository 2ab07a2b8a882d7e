/*
 * Turns the pointer, buttons and wheel into finger events with negative ids. The left button's
 * finger and a pinch exclude each other: the wheel is ignored while that finger is down, and
 * pressing the button ends a pinch. The right button's finger goes down only while the left one is
 * held and lifts with it at the latest.
 */
#include "engine/input/MouseFingers.h"

#include <utility>

namespace engine {
namespace {

// Touch screens number their fingers from 0 upward.
constexpr int64_t kLeftButtonFinger = -1;
constexpr int64_t kRightButtonFinger = -2;
constexpr int64_t kLeftPinchFinger = -3;
constexpr int64_t kRightPinchFinger = -4;

constexpr float kPinchStartReach = 60.0f;  // pixels
constexpr float kPinchPerNotch = 1.15f;
constexpr float kPinchSpeed = 30.0f;       // per second
constexpr double kPinchSettleTime = 0.05;  // lets the game see where the fingers start
constexpr double kPinchRestTime = 0.3;

}  // namespace

void MouseFingers::Move(const Vec2& position, double time) {
    _pointer = position;
    if (!_first) return;
    // Once the second finger is down, the first keeps this position, and its lift is reported
    // there.
    if (!_secondIsDown) _first = position;
    Input::Enqueue({FingerPhase::Move, _secondIsDown ? kRightButtonFinger : kLeftButtonFinger, position, time});
}

void MouseFingers::SetLeftButton(bool down, double time) {
    if (!down) {
        LiftBoth(FingerPhase::Up, time);
    } else if (!_first) {
        EndPinch(time);
        _first = _pointer;
        Input::Enqueue({FingerPhase::Down, kLeftButtonFinger, _pointer, time});
    }
}

void MouseFingers::SetRightButton(bool down, double time) {
    if (!down) {
        LiftSecond(FingerPhase::Up, time);
    } else if (_first && !std::exchange(_secondIsDown, true)) {
        Input::Enqueue({FingerPhase::Down, kRightButtonFinger, _pointer, time});
    }
}

void MouseFingers::TurnWheel(float notches, double time) {
    if (_first) return;
    if (!_pinch) {
        // The time of the last movement is set 0.05 s ahead, so Update leaves the fingers at their
        // start until then.
        _pinch = Pinch{_pointer, kPinchStartReach, kPinchStartReach, time + kPinchSettleTime, time};
        ReportPinch(FingerPhase::Down, time);
    }
    // Notches multiply: from 60 pixels, two lead to about 79 and minus one to about 52.
    _pinch->targetReach *= std::pow(kPinchPerNotch, notches);
    _pinch->turnedAt = time;
}

void MouseFingers::Update(double time) {
    if (!_pinch || time <= _pinch->movedAt) return;
    const auto seconds = static_cast<float>(time - std::exchange(_pinch->movedAt, time));
    // Within one percent counts as arrived, but the pinch ends only after the wheel has also
    // rested for 0.3 s.
    const bool settled = std::abs(_pinch->reach / _pinch->targetReach - 1.0f) < 0.01f;
    if (settled && time - _pinch->turnedAt > kPinchRestTime) {
        EndPinch(time);
        return;
    }
    // At 60 frames per second this covers about half of the remaining way in each frame.
    _pinch->reach = Lerp(_pinch->reach, _pinch->targetReach, kPinchSpeed * seconds);
    ReportPinch(FingerPhase::Move, time);
}

void MouseFingers::Cancel(double time) {
    LiftBoth(FingerPhase::Cancel, time);
    EndPinch(time);
}

void MouseFingers::LiftSecond(FingerPhase phase, double time) {
    if (std::exchange(_secondIsDown, false)) Input::Enqueue({phase, kRightButtonFinger, _pointer, time});
}

void MouseFingers::LiftBoth(FingerPhase phase, double time) {
    if (_first) Input::Enqueue({phase, kLeftButtonFinger, *std::exchange(_first, std::nullopt), time});
    LiftSecond(phase, time);
}

void MouseFingers::ReportPinch(FingerPhase phase, double time) const {
    const Vec2 reach(_pinch->reach, 0.0f);
    Input::Enqueue({phase, kLeftPinchFinger, _pinch->center - reach, time, true});
    Input::Enqueue({phase, kRightPinchFinger, _pinch->center + reach, time, true});
}

void MouseFingers::EndPinch(double time) {
    if (!_pinch) return;
    // The report reads the centre and reach, so the pinch may be reset only afterwards.
    ReportPinch(FingerPhase::Up, time);
    _pinch.reset();
}

}  // namespace engine
