/*
 * Takes a radius from content or code, keeps it finite and unsigned in the setter, and scales it
 * when the shape is asked for.
 */
#include "engine/physics3d/SphereCollider.h"

#include "engine/content/Fields.h"

namespace engine {

void SphereCollider::Describe(Fields<SphereCollider>& fields) {
    fields.Base<Collider>();
    fields.Setting("radius", &SphereCollider::_radius, Range::Above(0));
}

void SphereCollider::SetRadius(float radius) {
    // Infinity and NaN leave the old radius in place, and -2 is stored as 2.
    if (std::isfinite(radius)) _radius = std::abs(radius);
    ShapeChanged();
}

ColliderShape SphereCollider::ShapeAt(const Vec3& scale) const {
    return {.radius = _radius * std::max(scale.x, scale.y)};
}

}  // namespace engine
