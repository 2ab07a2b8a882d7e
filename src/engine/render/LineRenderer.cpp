/*
 * Draws a line as one capsule per segment, whose round ends overlap to form the joints. Bounds and
 * drawing both start from the points in world space, so the shape needs no further transform.
 */
#include "engine/render/LineRenderer.h"

#include <array>

#include "engine/content/Fields.h"

namespace engine {
namespace {

// Seven corners span a half circle in steps of 30 degrees.
constexpr size_t kCornersPerLineEnd = 7;

/// A segment with round ends. Its rim fades out over one pixel, which smooths the edge.
void DrawCapsule(Painter& painter, Vec2 from, Vec2 to, float radius, const Paint& paint) {
    // The length of the transformed x axis is the number of pixels to a unit: at 50, a pixel is
    // 0.02 units.
    const float pixel = 1.0f / glm::length(painter.GetTransform().x);
    const float heading = Heading(to - from) * kDegToRad;
    std::array<PaintCorner, 2 * kCornersPerLineEnd> inner;
    std::array<PaintCorner, 2 * kCornersPerLineEnd> outer;
    for (size_t i = 0; i < inner.size(); ++i) {
        const bool atStart = i >= kCornersPerLineEnd;
        // Corners 0 to 6 turn from -90 to 90 degrees round `to`, and 7 to 13 from 90 to 270 round
        // `from`. Subtracting 1 repeats the direction of corner 6 at 7, which makes the straight
        // side.
        const float turn = static_cast<float>(atStart ? i - 1 : i) / (kCornersPerLineEnd - 1) - 0.5f;
        const Vec2 outward(std::cos(heading + turn * kPi), std::sin(heading + turn * kPi));
        // Set in by half a pixel so that the fade straddles the true radius: 0.05 with a pixel of
        // 0.02 fades from 0.04 to 0.06. A radius below half a pixel shrinks the core to the
        // segment itself.
        inner[i].position = (atStart ? from : to) + outward * std::max(radius - pixel / 2.0f, 0.0f);
        outer[i] = {.position = inner[i].position + outward * pixel, .color = kWhite.WithAlpha(0.0f)};
    }
    painter.DrawPolygon(nullptr, inner, paint);
    for (size_t i = 0; i < inner.size(); ++i) {
        // Wraps round so that the last quad closes the rim.
        const size_t next = (i + 1) % inner.size();
        painter.DrawPolygon(nullptr, std::array{inner[i], outer[i], outer[next], inner[next]}, paint);
    }
}

}  // namespace

void LineRenderer::Describe(Fields<LineRenderer>& fields) {
    fields.Base<Renderer>();
    fields.Setting("positions", &LineRenderer::_positions);
    fields.Setting("useWorldSpace", &LineRenderer::_useWorldSpace);
    fields.Setting("width", &LineRenderer::_width, Range::AtLeast(0));
    fields.Setting("color", &LineRenderer::_color);
    fields.Setting("edgeWidth", &LineRenderer::_edgeWidth, Range::AtLeast(0));
    fields.Setting("edgeColor", &LineRenderer::_edgeColor);
}

Rect LineRenderer::ShapeBounds() const {
    const Rect box = Rect::Around(WorldPoints());
    const float radius = _width / 2.0f + _edgeWidth;
    return Rect::FromMinMax(box.Min() - radius, box.Max() + radius);
}

void LineRenderer::DrawShape(Painter& painter, Shading shading) const {
    const std::vector<Vec2> points = WorldPoints();
    const auto stroke = [&](float radius, Color color) {
        Paint paint = shading.paint;
        paint.color = paint.color * color;
        // Fewer than two points draw nothing.
        for (size_t i = 1; i < points.size(); ++i) DrawCapsule(painter, points[i - 1], points[i], radius, paint);
    };
    // The whole edge goes down before the line, so that no segment's edge crosses the fill of its
    // neighbour.
    if (_edgeWidth > 0.0f) stroke(_width / 2.0f + _edgeWidth, _edgeColor);
    stroke(_width / 2.0f, _color);
}

std::vector<Vec2> LineRenderer::WorldPoints() const {
    std::vector<Vec2> points;
    points.reserve(_positions.size());
    for (const Vec3& position : _positions) {
        points.push_back(XY(_useWorldSpace ? position : GetTransform().TransformPoint(position)));
    }
    return points;
}

}  // namespace engine
