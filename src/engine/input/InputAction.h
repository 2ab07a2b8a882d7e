#pragma once

#include <optional>

#include "engine/base/Event.h"
#include "engine/input/Input.h"
#include "engine/input/InputActionAsset.h"

namespace engine {

/// What an action's listeners are told.
struct InputContext {
    double time = 0.0;  // of the input event, in seconds of real time
};

/// One named input. A press is started when the finger goes down, performed then or after its hold time, and canceled
/// when the finger lifts. A position is performed whenever it changes.
class InputAction : public Object {
public:
    explicit InputAction(const InputBinding& binding) : _binding(binding) {}

    /// Where the finger is or last was, in screen pixels.
    Vec2 ReadPosition() const { return _position; }

    Event<const InputContext&> Started;
    Event<const InputContext&> Performed;
    Event<const InputContext&> Canceled;

private:
    friend class PlayerInput;

    void MoveTo(const FingerEvent& event);
    void PressOrRelease(const FingerEvent& event);
    void PassTime(double time);

    InputBinding _binding;
    Vec2 _position;
    bool _pressed = false;
    std::optional<double> _performAt;
};

}  // namespace engine
