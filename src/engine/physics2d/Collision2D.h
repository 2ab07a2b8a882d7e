#pragma once

#include <span>

#include "engine/base/Math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

struct ContactPoint2D {
    Vec2 point;
    Vec2 normal;  // points out of the other collider, toward the own one
};

/// One physics step of a 2D contact, as one of its two sides sees it. Good only for the call it is passed to.
struct Collision2D {
    /// How fast the two sides met, leaving out any sliding. 0 without a contact point.
    float NormalSpeed() const {
        return contacts.empty() ? 0.0f : std::abs(glm::dot(relativeVelocity, contacts.front().normal));
    }

    Collider2D* collider = nullptr;    // the other side's
    Rigidbody2D* rigidbody = nullptr;  // the body that `collider` belongs to; null for a static one
    Collider2D* ownCollider = nullptr;
    Vec2 impulse;           // what the contact did to the own side in this step, friction apart
    Vec2 relativeVelocity;  // of the other side against the own one, before they met
    std::span<const ContactPoint2D> contacts;
};

}  // namespace engine
