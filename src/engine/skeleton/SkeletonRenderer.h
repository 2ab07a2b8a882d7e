#pragma once

#include <map>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/skeleton/SkeletonHolder.h"

namespace engine {

/// Shows a skeleton in the world, in its object's space.
class SkeletonRenderer : public Renderer, public SkeletonHolder {
public:
    static void Describe(Fields<SkeletonRenderer>& fields);

    /// Whenever the renderer's material is `original` or a copy of it, the skeleton is drawn with `replacement`.
    void OverrideMaterial(const Material& original, MaterialPtr replacement);

    const Material* ShownMaterial() const override;

private:
    void OnValidate() override { CheckSkin(); }
    Rect ShapeBounds() const override;
    void DrawShape(Painter& painter, Shading shading) const override;

    std::map<std::string, MaterialPtr> _materialOverrides;
};

}  // namespace engine
