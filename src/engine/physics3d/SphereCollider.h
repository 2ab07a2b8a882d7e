#pragma once

#include "engine/physics3d/Collider.h"

namespace engine {

/// A ball, scaled by the larger of its object's x and y scales.
class SphereCollider final : public Collider {
public:
    static void Describe(Fields<SphereCollider>& fields);

    float Radius() const { return _radius; }
    void SetRadius(float radius);

private:
    ColliderShape ShapeAt(const Vec3& scale) const override;

    float _radius = 0.5f;
};

}  // namespace engine
