/*
 * Gives a circle's outline as one world point and a scaled radius.
 */
#include "engine/physics2d/CircleCollider2D.h"

#include "engine/content/Fields.h"

namespace engine {

void CircleCollider2D::Describe(Fields<CircleCollider2D>& fields) {
    fields.Base<Collider2D>();
    fields.Setting("radius", &CircleCollider2D::_radius, Range::Above(0));
}

Outline2D CircleCollider2D::WorldOutline() const {
    const Vec3 scale = glm::abs(GetTransform().WorldScale());
    // Radius 0.5 under a scale of (2, -3) becomes 0.5 * 3 = 1.5.
    return {{ToWorld({})}, _radius * std::max(scale.x, scale.y)};
}

}  // namespace engine
