#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Painter.h"

namespace engine {

/// Base of the components that show a shape with a material. Shapes show from both sides.
class Renderer : public Drawable {
public:
    static void Describe(Fields<Renderer>& fields);

    /// The upright box around the shape, in world space.
    Bounds GetBounds() const;

    /// Never null. Changing it changes every renderer that was given the same one.
    const MaterialPtr& SharedMaterial();
    void SetSharedMaterial(MaterialPtr material);
    /// A material for this renderer alone: the first call replaces the shared one with a copy.
    const MaterialPtr& OwnMaterial();

    /// What it is drawn with; null for plain white.
    virtual const Material* ShownMaterial() const { return _material.get(); }

    const MaterialPropertyBlock& GetPropertyBlock() const { return _block; }
    void SetPropertyBlock(const MaterialPropertyBlock& block) { _block = block; }

    void Draw(Painter& painter, const Affine& view) const final;
    std::optional<Outline> GetOutline() const final;

protected:
    /// What the shape is drawn with: the property block over the material.
    struct Shading {
        Paint paint;
        Vec2 textureOffset;
    };

    /// In the coordinates of `ShapeToWorld`.
    virtual Rect ShapeBounds() const = 0;
    virtual void DrawShape(Painter& painter, Shading shading) const = 0;
    virtual Affine ShapeToWorld() const { return Affine::From(GetTransform()); }

private:
    MaterialPropertyBlock Properties() const;

    MaterialPtr _material;
    MaterialPropertyBlock _block;
    bool _ownsMaterial = false;
};

}  // namespace engine
