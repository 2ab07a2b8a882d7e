#pragma once

#include <optional>

#include "engine/input/Input.h"

namespace engine {

/// Lets a mouse stand in for two fingers. The left button is the first; holding the right one as well leaves that
/// finger where it is and makes the pointer the second; the wheel is a pinch.
class MouseFingers {
public:
    void Move(const Vec2& position, double time);
    void SetLeftButton(bool down, double time);
    void SetRightButton(bool down, double time);
    /// Positive notches spread the fingers.
    void TurnWheel(float notches, double time);
    /// Once a frame: carries a pinch on, and ends it when the wheel has come to rest.
    void Update(double time);
    void Cancel(double time);

private:
    struct Pinch {
        Vec2 center;
        float reach;  // pixels from the centre to each finger
        float targetReach;
        double movedAt;
        double turnedAt;
    };

    void LiftSecond(FingerPhase phase, double time);
    void LiftBoth(FingerPhase phase, double time);
    void ReportPinch(FingerPhase phase, double time) const;
    void EndPinch(double time);

    Vec2 _pointer;
    std::optional<Vec2> _first;
    bool _secondIsDown = false;
    std::optional<Pinch> _pinch;
};

}  // namespace engine
