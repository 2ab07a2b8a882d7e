/*
 * Draws a mesh as triangles, or as its sprite's whole rectangle when it has no vertices.
 * ShapeBounds and DrawShape make the same choice, so a change to one needs the other.
 */
#include "engine/render/MeshRenderer.h"

#include <array>

#include "engine/content/Fields.h"

namespace engine {

void MeshRenderer::Describe(Fields<MeshRenderer>& fields) {
    fields.Base<Renderer>();
    fields.Setting("mesh", &MeshRenderer::_mesh);
}

Rect MeshRenderer::ShapeBounds() const {
    if (!_mesh.vertices.empty()) return Rect::Around(_mesh.vertices);
    return _mesh.sprite != nullptr ? _mesh.sprite->Area() : Rect();
}

void MeshRenderer::DrawShape(Painter& painter, Shading shading) const {
    shading.paint.color = shading.paint.color * _mesh.color;
    const auto drawTriangle = [&](size_t a, size_t b, size_t c) {
        painter.DrawPolygon(_mesh.sprite, std::array{Corner(a), Corner(b), Corner(c)}, shading.paint);
    };
    if (_mesh.vertices.empty()) {
        if (_mesh.sprite != nullptr) painter.DrawSprite(*_mesh.sprite, _mesh.sprite->Area(), shading.paint);
    } else if (_mesh.triangles.empty()) {
        // Five vertices give the fan (0, 1, 2), (0, 2, 3), (0, 3, 4); fewer than three draw
        // nothing.
        for (size_t i = 2; i < _mesh.vertices.size(); ++i) drawTriangle(0, i - 1, i);
    } else {
        const std::vector<int>& indices = _mesh.triangles;
        for (size_t i = 0; i + 2 < indices.size(); i += 3) drawTriangle(indices[i], indices[i + 1], indices[i + 2]);
    }
}

PaintCorner MeshRenderer::Corner(size_t vertex) const {
    PaintCorner corner{.position = _mesh.vertices.at(vertex)};
    if (_mesh.sprite != nullptr) {
        // With a sprite area from (-1, -1) to (1, 1), position (0.5, 0) shows the fraction (0.75,
        // 0.5). Vertices outside the area take the colour of its edge.
        corner.fraction = glm::clamp((corner.position - _mesh.sprite->Area().Min()) / _mesh.sprite->Size(), 0.0f, 1.0f);
    }
    return corner;
}

}  // namespace engine
