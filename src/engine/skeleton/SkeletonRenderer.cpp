/*
 * Connects the held skeleton to the world renderer: bounds and drawing are passed on to it, and
 * the material can be swapped for a replacement.
 */
#include "engine/skeleton/SkeletonRenderer.h"

#include "engine/content/Fields.h"

namespace engine {

void SkeletonRenderer::Describe(Fields<SkeletonRenderer>& fields) {
    fields.Base<Renderer>();
    DescribeSkeleton(fields);
}

void SkeletonRenderer::OverrideMaterial(const Material& original, MaterialPtr replacement) {
    // Keyed by name, so materials sharing a name share the override, and a second call for that
    // name replaces the first.
    _materialOverrides[original.Name()] = std::move(replacement);
}

const Material* SkeletonRenderer::ShownMaterial() const {
    const Material* own = Renderer::ShownMaterial();
    const auto replacement = _materialOverrides.find(own != nullptr ? own->Name() : std::string());
    return replacement != _materialOverrides.end() ? replacement->second.get() : own;
}

Rect SkeletonRenderer::ShapeBounds() const {
    // Without data the bounds are a default Rect.
    return IsValid() ? GetSkeleton()->PictureBounds() : Rect();
}

void SkeletonRenderer::DrawShape(Painter& painter, Shading shading) const {
    if (IsValid()) GetSkeleton()->Draw(painter, shading.paint);
}

}  // namespace engine
