#pragma once

#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"

namespace engine {

/// Where a ray or a sweep met a collider.
struct RaycastHit {
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;  // unset for a static collider
    Vec3 point;
    Vec3 normal;
    float distance = 0.0f;

    /// The body's transform, or the collider's if it is static.
    Transform& GetTransform() const { return rigidbody ? rigidbody->GetTransform() : collider->GetTransform(); }
};

}  // namespace engine
