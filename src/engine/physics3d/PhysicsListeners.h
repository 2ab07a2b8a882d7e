#pragma once

#include "engine/physics3d/Collision.h"

namespace engine {

// An enabled component that inherits one of these publicly is called after each physics step. Contacts and triggers
// are reported to the collider's own object and to its body's.

class ICollisionListener {
public:
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    /// Each later step of the contact, unless both sides sleep.
    virtual void OnCollisionStay(const Collision& /*collision*/) {}

protected:
    ~ICollisionListener() = default;
};

/// Both sides hear of an overlap in which at least one is a trigger, be they dynamic, kinematic or static.
class ITriggerListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// Also when either collider was disabled or made solid, but not when one was destroyed.
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~ITriggerListener() = default;
};

class IJointBreakListener {
public:
    /// A joint on this object gave way under `force`; it is destroyed at the end of the frame.
    virtual void OnJointBreak(float force) = 0;

protected:
    ~IJointBreakListener() = default;
};

}  // namespace engine
