#pragma once

#include <box2d/box2d.h>

#include <variant>
#include <vector>

#include "engine/physics2d/Collider2D.h"

namespace engine::box2d {

inline b2Vec2 ToBox2D(const Vec2& v) {
    return {v.x, v.y};
}

inline Vec2 FromBox2D(const b2Vec2& v) {
    return {v.x, v.y};
}

using ConvexShape = std::variant<b2CircleShape, b2PolygonShape>;

inline const b2Shape& AsShape(const ConvexShape& shape) {
    return *std::visit([](const b2Shape& base) { return &base; }, shape);
}

/// Cuts an outline into shapes that Box2D takes. Pieces too thin to collide are left out.
std::vector<ConvexShape> ConvexPieces(const Outline2D& outline);

/// The point of the outline's area that is nearest to `point`.
Vec2 ClosestPoint(const Outline2D& outline, const Vec2& point);

/// How far an object is turned about z, in radians; a flip about y does not count.
float PlaneAngle(const Quat& rotation);

}  // namespace engine::box2d
