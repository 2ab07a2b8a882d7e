/*
 * Describes a box by its full size and hands out half extents.
 */
#include "engine/physics3d/BoxCollider.h"

#include "engine/content/Fields.h"

namespace engine {

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
    fields.Base<Collider>();
    fields.Setting("size", &BoxCollider::_size, Range::Above(0));
}

void BoxCollider::SetSize(const Vec3& size) {
    if (IsFinite(size)) _size = glm::abs(size);
    ShapeChanged();
}

// Size (2, 1, 1) at scale (3, 1, 1) gives (3, 0.5, 0.5).
ColliderShape BoxCollider::ShapeAt(const Vec3& scale) const {
    return {.core = 0.5f * _size * scale};
}

}  // namespace engine
