/*
 * Cuts outlines into the circles and small convex polygons that Box2D takes, and answers
 * nearest-point and angle queries. `ConvexPieces` first makes a path run anticlockwise, because
 * the tests for dents and ears rely on the sign of a turn. It then cuts off triangles until the
 * rest is convex and within Box2D's corner limit. `ClosestPoint` measures against the same pieces.
 */
#include "engine/physics2d/box2d/Geometry.h"

#include <box2d/b2_distance.h>

#include <algorithm>
#include <span>

namespace engine::box2d {
namespace {

constexpr float kThinnestPiece = 2.0f * b2_linearSlop;

/// Twice the triangle's area, positive if its corners run anticlockwise.
float Turn(const b2Vec2& a, const b2Vec2& b, const b2Vec2& c) {
    return b2Cross(b - a, c - a);
}

float TwiceArea(std::span<const b2Vec2> corners) {
    float sum = 0.0f;
    for (size_t i = 2; i < corners.size(); ++i) sum += Turn(corners[0], corners[i - 1], corners[i]);
    return sum;
}

bool IsConvex(std::span<const b2Vec2> corners) {
    const size_t count = corners.size();
    for (size_t i = 0; i < count; ++i) {
        if (Turn(corners[i], corners[(i + 1) % count], corners[(i + 2) % count]) < 0.0f) return false;
    }
    return true;
}

// Box2D aborts on a polygon without area.
void AddPolygon(std::span<const b2Vec2> corners, std::vector<ConvexShape>& pieces) {
    float longest = 0.0f;
    for (size_t i = 0; i < corners.size(); ++i) {
        longest = std::max(longest, b2Distance(corners[i], corners[(i + 1) % corners.size()]));
    }
    // Twice the area over the longest side is a triangle's height, so a triangle goes once that
    // height is down to `kThinnestPiece`. Fewer than three corners have no area and end here too,
    // before `Set` sees them.
    if (TwiceArea(corners) <= longest * kThinnestPiece) return;
    b2PolygonShape polygon;
    polygon.Set(corners.data(), static_cast<int32>(corners.size()));
    pieces.emplace_back(polygon);
}

/// Cuts one triangle off an anticlockwise path. False if there is none, as in a path that crosses itself.
bool ClipEar(std::vector<b2Vec2>& corners, std::vector<ConvexShape>& pieces) {
    const size_t count = corners.size();
    for (size_t i = 0; i < count; ++i) {
        const b2Vec2 ear[] = {corners[(i + count - 1) % count], corners[i], corners[(i + 1) % count]};
        const auto inside = [&](const b2Vec2& p) {
            return std::ranges::find(ear, p) == std::end(ear) && Turn(ear[0], ear[1], p) >= 0.0f &&
                   Turn(ear[1], ear[2], p) >= 0.0f && Turn(ear[2], ear[0], p) >= 0.0f;
        };
        // A negative area marks a dent, and a corner on the ear's edge counts as inside. In the L
        // (0,0) (2,0) (2,1) (1,1) (1,2) (0,2), the ear at (0,0) is passed over because (1,1) lies
        // on its long edge; the one at (2,0) is cut.
        if (TwiceArea(ear) < 0.0f || std::ranges::any_of(corners, inside)) continue;
        AddPolygon(ear, pieces);
        corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(i));
        return true;
    }
    return false;
}

}  // namespace

std::vector<ConvexShape> ConvexPieces(const Outline2D& outline) {
    std::vector<ConvexShape> pieces;
    if (outline.radius > 0.0f) {
        b2CircleShape circle;
        circle.m_p = ToBox2D(outline.points.front());
        circle.m_radius = outline.radius;
        pieces.emplace_back(circle);
        return pieces;
    }
    std::vector<b2Vec2> corners(outline.points.size());
    std::ranges::transform(outline.points, corners.begin(), ToBox2D);
    if (TwiceArea(corners) < 0.0f) std::ranges::reverse(corners);
    while (corners.size() > b2_maxPolygonVertices || !IsConvex(corners)) {
        // Each cut removes one corner, so the loop ends. Without an ear, the pieces cut so far are
        // the result.
        if (!ClipEar(corners, pieces)) return pieces;
    }
    AddPolygon(corners, pieces);
    return pieces;
}

Vec2 ClosestPoint(const Outline2D& outline, const Vec2& point) {
    if (outline.points.empty()) return point;
    if (outline.radius > 0.0f) return outline.points[0] + ClampLength(point - outline.points[0], outline.radius);

    const b2Vec2 target = ToBox2D(point);
    // The first point stays the answer if the outline yields no pieces.
    b2DistanceOutput best{.pointA = ToBox2D(outline.points[0]), .distance = kInfinity};
    for (const ConvexShape& piece : ConvexPieces(outline)) {
        b2DistanceInput input;
        input.proxyA.Set(&AsShape(piece), 0);
        input.proxyB.Set(&target, 1, 0.0f);
        input.transformA.SetIdentity();
        input.transformB.SetIdentity();
        // With radii, Box2D would move the point out onto the polygon's skin.
        input.useRadii = false;
        b2SimplexCache cache{};
        b2DistanceOutput output{};
        b2Distance(&output, &cache, &input);
        if (output.distance < best.distance) best = output;
    }
    return FromBox2D(best.pointA);
}

float PlaneAngle(const Quat& rotation) {
    // A quarter turn takes up to (-1, 0), and atan2(1, 0) gives the 90 degrees back.
    const Vec3 up = rotation * kUp;
    return std::atan2(-up.x, up.y);
}

}  // namespace engine::box2d
