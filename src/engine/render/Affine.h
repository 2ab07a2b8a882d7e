#pragma once

#include <cmath>

#include "engine/base/Math.h"
#include "engine/scene/Transform.h"

namespace engine {

/// A map of the plane: where the two unit axes and the origin end up.
struct Affine {
    Vec2 x{1.0f, 0.0f};
    Vec2 y{0.0f, 1.0f};
    Vec2 origin{0.0f};

    /// Scales, then turns counter-clockwise, then moves.
    static Affine From(Vec2 position, float degrees = 0.0f, Vec2 scale = Vec2(1.0f)) {
        const Vec2 axis(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
        return {axis * scale.x, Vec2(-axis.y, axis.x) * scale.y, position};
    }
    /// What a transform does to its own plane z = 0, as seen along the world's z.
    static Affine From(const Transform& transform) {
        const Vec3 scale = transform.WorldScale();
        return {XY(transform.Right()) * scale.x, XY(transform.Up()) * scale.y, XY(transform.Position())};
    }

    Vec2 Vector(Vec2 vector) const { return x * vector.x + y * vector.y; }
    Vec2 Point(Vec2 point) const { return origin + Vector(point); }
    /// `inner` first, then this.
    Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }

    /// Negative when the map mirrors.
    float Determinant() const { return x.x * y.y - x.y * y.x; }
    /// The direction of the x axis, in degrees.
    float Angle() const { return glm::degrees(std::atan2(x.y, x.x)); }
    /// A map that flattens the plane has no inverse and gives the identity.
    Affine Inverse() const {
        const float determinant = Determinant();
        if (std::abs(determinant) < 1e-12f) return {};
        Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
        inverse.origin = -inverse.Vector(origin);
        return inverse;
    }
    /// The smallest upright rectangle around the image of `rect`.
    Rect Enclose(const Rect& rect) const {
        const Vec2 half = rect.Size() / 2.0f;
        const Vec2 centre = Point(rect.Center());
        const Vec2 reach = glm::abs(x * half.x) + glm::abs(y * half.y);
        return Rect::FromMinMax(centre - reach, centre + reach);
    }
};

}  // namespace engine
