#pragma once

#include "engine/physics2d/Collider2D.h"

namespace engine {

/// A disc. It stays round under an uneven scale, taking the larger of the two.
class CircleCollider2D final : public Collider2D {
public:
    static void Describe(Fields<CircleCollider2D>& fields);

    Outline2D WorldOutline() const override;

private:
    float _radius = 0.5f;
};

}  // namespace engine
