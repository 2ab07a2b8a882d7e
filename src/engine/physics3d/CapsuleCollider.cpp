/*
 * Describes a capsule by radius and tip-to-tip height, and reduces it to a core line with a radius
 * around it.
 */
#include "engine/physics3d/CapsuleCollider.h"

#include "engine/content/Fields.h"

namespace engine {

void CapsuleCollider::Describe(Fields<CapsuleCollider>& fields) {
    fields.Base<Collider>();
    fields.Setting("radius", &CapsuleCollider::_radius, Range::Above(0));
    fields.Setting("height", &CapsuleCollider::_height, Range::AtLeast(0));
    fields.Setting("direction", &CapsuleCollider::_direction);
}

void CapsuleCollider::SetDimensions(float radius, float height, Axis direction) {
    if (!std::isfinite(radius + height)) return;
    _radius = std::abs(radius);
    _height = height;
    _direction = direction;
    ShapeChanged();
}

ColliderShape CapsuleCollider::ShapeAt(const Vec3& scale) const {
    const int along = static_cast<int>(_direction);
    ColliderShape shape{.radius = _radius * scale[1 - along]};
    // Radius 0.5 and height 2, scaled by 3 along the axis, give a half line of 2.5. A height below
    // the diameter leaves a sphere.
    shape.core[along] = std::max(0.5f * _height * scale[along] - shape.radius, 0.0f);
    return shape;
}

}  // namespace engine
