/*
 * Holds a polygon collider's path in the object's own space and turns it into world space each
 * time it is asked for.
 */
#include "engine/physics2d/PolygonCollider2D.h"

#include "engine/content/Fields.h"

namespace engine {

void PolygonCollider2D::Describe(Fields<PolygonCollider2D>& fields) {
    fields.Base<Collider2D>();
    fields.Setting("points", &PolygonCollider2D::_points);
}

void PolygonCollider2D::OnValidate() {
    if (_points.size() < 3) throw ContentError("a polygon needs at least three points");
}

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
    // Refused points leave the old path and its shape untouched.
    if (!Accepts(points)) return;
    _points = std::move(points);
    ShapeChanged();
}

std::vector<Vec2> PolygonCollider2D::WorldPoints() const {
    std::vector<Vec2> points = _points;
    for (Vec2& point : points) point = ToWorld(point);
    return points;
}

}  // namespace engine
