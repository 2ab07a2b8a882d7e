#pragma once

#include <map>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/PointerListeners.h"

namespace engine {

/// Gives each finger to the control on which it went down. A finger's events are handled after the game has seen
/// them, so that a button which hides itself is still there when the game asks what the finger lifted from.
class PointerRouter : public Object {
public:
    PointerRouter();

    void Dispatch();

private:
    struct Finger {
        Pointer pointer;
        Ref<IPressListener> pressed;
        Ref<IDragListener> dragged;
        bool dragging = false;
    };

    void Press(const FingerEvent& event);
    static void Move(Finger& finger);
    static void Lift(const Finger& finger, bool completed);

    std::vector<FingerEvent> _pending;
    std::map<int64_t, Finger> _fingers;
};

}  // namespace engine
