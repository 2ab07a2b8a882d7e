/*
 * Holds what the 2D shapes share: their settings and the fixture behind each collider. Enabling
 * and disabling are passed on to the fixture, and a changed shape, trigger flag or layer
 * invalidates it. Bounds and closest points are worked out from `WorldOutline` instead, so they do
 * not depend on the fixture's state.
 */
#include "engine/physics2d/Collider2D.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/content/Fields.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics2d/box2d/Fixture.h"
#include "engine/physics2d/box2d/Geometry.h"

namespace engine {

void Collider2D::Describe(Fields<Collider2D>& fields) {
    fields.Setting("center", &Collider2D::_center);
    fields.Setting("isTrigger", &Collider2D::_isTrigger);
    fields.Setting("excludedLayers", &Collider2D::_excludedLayers);
    fields.Setting("material", &Collider2D::_material);
}

Collider2D::Collider2D() : _fixture(std::make_unique<box2d::Fixture>(*this)) {}

// Defined here because deleting the fixture needs its complete type, which the header only
// declares.
Collider2D::~Collider2D() = default;

void Collider2D::OnEnable() {
    _fixture->Enable();
}

void Collider2D::OnDisable() {
    _fixture->Disable();
}

void Collider2D::ShapeChanged() {
    _fixture->Invalidate();
}

void Collider2D::SetTrigger(bool trigger) {
    // Setting the same value again leaves the fixture alone.
    if (std::exchange(_isTrigger, trigger) != trigger) ShapeChanged();
}

void Collider2D::SetCenter(const Vec2& center) {
    if (!Accepts({&center, 1})) return;
    _center = center;
    ShapeChanged();
}

bool Collider2D::Accepts(std::span<const Vec2> values) const {
    if (std::ranges::all_of(values, [](const Vec2& value) { return IsFinite(value); })) return true;
    Log::Error("A shape that is not finite was refused for {}.", GetGameObject().Path());
    return false;
}

Rigidbody2D* Collider2D::AttachedRigidbody() const {
    return GetComponentInParent<Rigidbody2D>();
}

Bounds Collider2D::WorldBounds() const {
    const Outline2D outline = WorldOutline();
    // An outline without points yields empty bounds at the shape's middle.
    Vec2 min = outline.points.empty() ? ToWorld({}) : outline.points.front();
    Vec2 max = min;
    for (const Vec2& point : outline.points) {
        // A circle of radius 0.5 at (1, 2) spans (0.5, 1.5) to (1.5, 2.5); polygons usually add 0.
        min = glm::min(min, point - outline.radius);
        max = glm::max(max, point + outline.radius);
    }
    const float z = GetTransform().Position().z;
    return Bounds::FromMinMax(WithZ(min, z), WithZ(max, z));
}

Vec2 Collider2D::ClosestPoint(const Vec2& point) const {
    return box2d::ClosestPoint(WorldOutline(), point);
}

}  // namespace engine
