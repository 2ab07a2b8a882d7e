#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

/// Shows a line through points, with round ends and joints and optionally an edge of another colour.
class LineRenderer : public Renderer {
public:
    static void Describe(Fields<LineRenderer>& fields);

    int PositionCount() const { return static_cast<int>(_positions.size()); }
    void SetPositionCount(int count) { _positions.resize(std::max(count, 0)); }
    /// In world space or the object's own, as content chose.
    Vec3 GetPosition(int index) const { return _positions.at(index); }
    void SetPosition(int index, const Vec3& position) { _positions.at(index) = position; }
    void SetColor(Color color) { _color = color; }
    void SetWidth(float width) { _width = width; }

private:
    Rect ShapeBounds() const override;
    void DrawShape(Painter& painter, Shading shading) const override;
    Affine ShapeToWorld() const override { return {}; }

    std::vector<Vec2> WorldPoints() const;

    std::vector<Vec3> _positions{Vec3(), Vec3()};
    bool _useWorldSpace = false;
    float _width = 0.1f;  // world units
    Color _color = kWhite;
    float _edgeWidth = 0.0f;  // on each side, outside the width
    Color _edgeColor = kBlack;
};

}  // namespace engine
