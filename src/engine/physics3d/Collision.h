#pragma once

#include <span>

#include "engine/base/Math.h"

namespace engine {

class Collider;
class Rigidbody;

struct ContactPoint {
    Vec3 point;
    Vec3 normal;  // points out of the other collider, toward the own one
};

/// One physics step of a contact, as one of its two sides sees it. Good only for the call it is passed to.
struct Collision {
    Collider* collider = nullptr;    // the other side's
    Rigidbody* rigidbody = nullptr;  // the body that `collider` belongs to; null for a static one
    Collider* ownCollider = nullptr;
    Vec3 impulse;           // what the contact did to the own side in this step, friction apart
    Vec3 relativeVelocity;  // of the other side against the own one, before the step
    std::span<const ContactPoint> contacts;
};

}  // namespace engine
