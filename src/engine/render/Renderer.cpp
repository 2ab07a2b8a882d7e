/*
 * Merges the material with the renderer's own property block into a paint and an outline, and
 * leaves the shape itself to the derived class. Both go through Properties and so through
 * ShownMaterial, which a derived class can override to change them together.
 */
#include "engine/render/Renderer.h"

#include "engine/content/Fields.h"

namespace engine {

void Renderer::Describe(Fields<Renderer>& fields) {
    fields.Base<Sortable>();
    fields.Setting("material", &Renderer::_material);
}

Bounds Renderer::GetBounds() const {
    const Rect box = ShapeToWorld().Enclose(ShapeBounds());
    // A flat shape is given a little depth, so that a box query made from its bounds has a volume.
    constexpr float kHalfDepth = 0.1f;
    return {WithZ(box.Center(), GetTransform().Position().z), WithZ(box.Size() / 2.0f, kHalfDepth)};
}

const MaterialPtr& Renderer::SharedMaterial() {
    // Made on first demand; until then drawing works with a null material.
    if (!_material) _material = std::make_shared<Material>();
    return _material;
}

void Renderer::SetSharedMaterial(MaterialPtr material) {
    _material = std::move(material);
    // Makes the next OwnMaterial call copy the new material instead of handing out the shared one.
    _ownsMaterial = false;
}

const MaterialPtr& Renderer::OwnMaterial() {
    // The flag is set on the first call, so later calls return the same copy and keep changes made
    // to it.
    if (!std::exchange(_ownsMaterial, true)) _material = SharedMaterial()->Copy();
    return _material;
}

void Renderer::Draw(Painter& painter, const Affine& view) const {
    const MaterialPropertyBlock properties = Properties();
    // The two tints multiply: 0.5 and 0.5 give 0.25.
    Paint paint(properties.GetColor("_Color", kWhite) * properties.GetColor("_ColorMul", kWhite));
    paint.add = properties.GetColor("_ColorAdd", kClear);
    if (const Material* material = ShownMaterial()) paint.glow = material->Glow();

    // Applied from right to left: the shape goes to the world first, then to the screen.
    painter.SetTransform(view * ShapeToWorld());
    DrawShape(painter, {paint, Vec2(properties.GetVector("_MainTexOffset"))});
}

std::optional<Outline> Renderer::GetOutline() const {
    const MaterialPropertyBlock properties = Properties();
    const float width = properties.GetFloat("_OutlineWidth");
    if (width <= 0.0f) return std::nullopt;
    return Outline{properties.GetColor("_OutlineColor", kWhite), width};
}

MaterialPropertyBlock Renderer::Properties() const {
    const Material* material = ShownMaterial();
    // NOLINTNEXTLINE(cppcoreguidelines-slicing): only the material's properties are wanted
    return material != nullptr ? _block.Over(*material) : _block;
}

}  // namespace engine
