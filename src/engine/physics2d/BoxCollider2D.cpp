/*
 * Describes a box by its size and gives its outline as four world corners.
 */
#include "engine/physics2d/BoxCollider2D.h"

#include "engine/content/Fields.h"

namespace engine {

void BoxCollider2D::Describe(Fields<BoxCollider2D>& fields) {
    fields.Base<Collider2D>();
    fields.Setting("size", &BoxCollider2D::_size, Range::Above(0));
}

void BoxCollider2D::SetSize(const Vec2& size) {
    if (!Accepts({&size, 1})) return;
    _size = size;
    ShapeChanged();
}

Outline2D BoxCollider2D::WorldOutline() const {
    const Vec2 half = _size / 2.0f;
    // Anticlockwise before the transform: size 2 by 1 gives (-1, -0.5), (1, -0.5), (1, 0.5), (-1,
    // 0.5).
    return {{ToWorld(-half), ToWorld({half.x, -half.y}), ToWorld(half), ToWorld({-half.x, half.y})}};
}

}  // namespace engine
