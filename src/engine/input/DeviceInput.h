#pragma once

#include <cstdint>
#include <map>

#include "engine/input/MouseFingers.h"

union SDL_Event;

namespace engine {

/// Turns the window's touch, mouse and keyboard events into the events of `Input`.
class DeviceInput {
public:
    DeviceInput();

    /// Takes all waiting events; false once the player has asked to quit. `windowSize` is in the units of mouse events,
    /// and `now` is what `Time::RealNow` will be in the coming frame.
    bool Poll(const Vec2& windowSize, double now);

private:
    void Translate(const SDL_Event& event, const Vec2& windowSize, double time);
    void ReportFinger(FingerPhase phase, const SDL_Event& event, double time);
    void ReportMouseButton(const SDL_Event& event, const Vec2& windowSize, double time);
    void LiftAll(double time);

    MouseFingers _mouse;
    std::map<int64_t, Vec2> _fingers;  // those on the touch screen
};

}  // namespace engine
