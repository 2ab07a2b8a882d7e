/*
 * Turns the events of one finger into started, performed and canceled notices, with a deadline for
 * presses that must be held.
 */
#include "engine/input/InputAction.h"

#include <utility>

namespace engine {

void InputAction::MoveTo(const FingerEvent& event) {
    const bool moved = std::exchange(_position, event.position) != event.position;
    if (moved && _binding.control == InputControl::Position) Performed.Raise({event.time});
}

void InputAction::PressOrRelease(const FingerEvent& event) {
    if (_binding.control != InputControl::Press || event.phase == FingerPhase::Move) return;
    if (event.phase == FingerPhase::Down) {
        _pressed = true;
        _performAt = event.time + _binding.holdTime;
        Started.Raise({event.time});
        PassTime(event.time);
    } else if (std::exchange(_pressed, false)) {
        _performAt.reset();
        Canceled.Raise({event.time});
    }
}

void InputAction::PassTime(double time) {
    // The deadline is cleared as it is reported, so a press performs once. Pressed at 2.0 with a
    // hold of 0.5, it reports 2.5 even if the time is already 2.6.
    if (_performAt && time >= *_performAt) Performed.Raise({*std::exchange(_performAt, std::nullopt)});
}

}  // namespace engine
