#pragma once

#include "engine/physics2d/Collision2D.h"

namespace engine {

// An enabled component that inherits one of these publicly is called after each physics step. Contacts and triggers
// are reported to the collider's own object and to its body's.

class ICollisionListener2D {
public:
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    /// Each later step of the contact, unless both sides sleep.
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}

protected:
    ~ICollisionListener2D() = default;
};

/// Both sides hear of an overlap in which at least one is a trigger, be they dynamic, kinematic or static.
class ITriggerListener2D {
public:
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    /// Also when either collider was disabled or made solid, but not when one was destroyed.
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}

protected:
    ~ITriggerListener2D() = default;
};

}  // namespace engine
