#pragma once

#include "engine/base/Math.h"

namespace engine {

/// All points within `radius` of a box. A box has no radius, a sphere no core, and a capsule's core is a line.
struct ColliderShape {
    Vec3 core;  // half extents
    float radius = 0.0f;

    Vec3 Extents() const { return core + radius; }

    /// In the shape's own space; a point inside is its own answer.
    Vec3 ClosestPoint(const Vec3& point) const {
        const Vec3 inCore = glm::clamp(point, -core, core);
        return inCore + ClampLength(point - inCore, radius);
    }
};

}  // namespace engine
