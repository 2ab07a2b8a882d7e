/*
 * A box collider, sized in its object's own space.
 */
#pragma once

#include "engine/physics2d/Collider2D.h"

namespace engine {

/// A rectangle.
class BoxCollider2D final : public Collider2D {
public:
    static void Describe(Fields<BoxCollider2D>& fields);

    const Vec2& Size() const { return _size; }
    // A size that is not finite is refused, and the old one stays.
    void SetSize(const Vec2& size);

    Outline2D WorldOutline() const override;

private:
    Vec2 _size{1.0f};
};

}  // namespace engine
