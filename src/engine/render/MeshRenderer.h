/*
 * Holds a mesh by value and draws it through the shape hooks of the base renderer.
 */
#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Shows a flat mesh.
class MeshRenderer : public Renderer {
public:
    static void Describe(Fields<MeshRenderer>& fields);

    const Mesh& SharedMesh() const { return _mesh; }
    // Does not run Check itself; that happens in OnValidate. A bad index would make Corner throw
    // while drawing.
    void SetSharedMesh(Mesh mesh) { _mesh = std::move(mesh); }

private:
    void OnValidate() override { _mesh.Check(); }
    Rect ShapeBounds() const override;
    void DrawShape(Painter& painter, Shading shading) const override;

    PaintCorner Corner(size_t vertex) const;

    Mesh _mesh;
};

}  // namespace engine
