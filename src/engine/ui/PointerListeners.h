#pragma once

#include "engine/base/Math.h"

namespace engine {

/// One finger on the interface, in screen pixels.
struct Pointer {
    Vec2 pressPosition;
    Vec2 position;
};

/// Hears of a finger that goes down on its object or on one below it.
class IPressListener {
public:
    virtual ~IPressListener() = default;

    virtual void OnPress(const Pointer& pointer) = 0;
    virtual void OnPressMove(const Pointer& /*pointer*/) {}
    /// `completed` is false when the press was taken away: by a drag or by the platform.
    virtual void OnRelease(const Pointer& /*pointer*/, bool /*completed*/) {}
};

/// Takes over a finger that went down on its object or on one below it, once that finger has travelled a little.
class IDragListener {
public:
    virtual ~IDragListener() = default;

    /// False leaves the finger to whatever it pressed.
    virtual bool TryBeginDrag() = 0;
    virtual void OnDrag(const Pointer& pointer) = 0;
    virtual void OnDragEnd(const Pointer& pointer) = 0;
};

}  // namespace engine
