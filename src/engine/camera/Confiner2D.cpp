/*
 * Moves a virtual camera's wanted position so that its view stays within a polygon. The view is
 * first clamped to the polygon's bounding box, then, if it fits there, its corners are pushed
 * inside the real outline. This happens in the body stage, and a missing shape or fewer than three
 * points leaves the state untouched.
 */
#include "engine/camera/Confiner2D.h"

#include <span>

#include "engine/content/Fields.h"
#include "engine/scene/Screen.h"

namespace engine {
namespace {

// Pushing one corner in can push another out, so the round is repeated, with a fixed count to
// bound the work.
constexpr int kConfinerPasses = 8;

/// The shortest move that brings `point` into the polygon; zero when it is inside.
Vec2 WayInto(std::span<const Vec2> polygon, Vec2 point) {
    bool inside = false;
    Vec2 shortest(kInfinity);
    Vec2 from = polygon.back();
    for (const Vec2& to : polygon) {
        const Vec2 edge = to - from;
        // Each edge crossed to the right of the point flips the answer. The differing y values
        // also guarantee that `edge.y` is not zero.
        if ((from.y > point.y) != (to.y > point.y) && point.x < from.x + edge.x * (point.y - from.y) / edge.y)
            inside = !inside;
        // The nearest point on the edge, since `Lerp` clamps to its ends. The small floor covers
        // repeated points, whose edge has no length.
        const Vec2 way = Lerp(from, to, glm::dot(point - from, edge) / std::max(SqrLength(edge), 1e-12f)) - point;
        if (SqrLength(way) < SqrLength(shortest)) shortest = way;
        from = to;
    }
    return inside ? Vec2() : shortest;
}

/// Slides the view until its corners are inside, which matters only where the polygon has slanted or hollow edges.
Vec2 PushCornersInside(std::span<const Vec2> polygon, Vec2 centre, Vec2 half) {
    for (int pass = 0; pass < kConfinerPasses; ++pass) {
        for (const Vec2& side : {Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1)}) {
            centre += WayInto(polygon, centre + side * half);
        }
    }
    return centre;
}

}  // namespace

void Confiner2D::Describe(Fields<Confiner2D>& fields) {
    fields.Setting("shape", &Confiner2D::_shape);
}

void Confiner2D::AfterStage(CameraStage stage, CameraState& state) {
    if (stage != CameraStage::Body || !_shape) return;
    const std::vector<Vec2> polygon = _shape->WorldPoints();
    if (polygon.size() < 3) return;

    const Rect box = Rect::Around(polygon);
    const Vec2 half = std::abs(state.orthographicSize) * Vec2(Screen::Aspect(), 1.0f);
    const Vec2 slack = box.Size() - 2.0f * half;

    // The lower bound is applied last and wins when both cannot hold: for a box from 0 to 10 and a
    // half height of 6, y becomes 6 and the view starts at 0.
    Vec2 centre = glm::max(glm::min(XY(state.rawPosition), box.Max() - half), box.Min() + half);
    if (slack.x < 0.0f) centre.x = box.Center().x;
    if (slack.x >= 0.0f && slack.y >= 0.0f) centre = PushCornersInside(polygon, centre, half);
    state.rawPosition = WithZ(centre, state.rawPosition.z);
}

}  // namespace engine
