#pragma once

#include <array>
#include <cstdint>

#include "engine/physics3d/Collider.h"

namespace engine {

/// A rod with round ends, lying along its object's x or y axis.
class CapsuleCollider final : public Collider {
public:
    enum class Axis : uint8_t { X, Y };
    friend constexpr auto NamesOf(Axis) { return std::array{"X", "Y"}; }

    static void Describe(Fields<CapsuleCollider>& fields);

    float Radius() const { return _radius; }
    /// From tip to tip.
    float Height() const { return _height; }
    Axis Direction() const { return _direction; }
    void SetDimensions(float radius, float height, Axis direction);

private:
    ColliderShape ShapeAt(const Vec3& scale) const override;

    float _radius = 0.5f;
    float _height = 2.0f;
    Axis _direction = Axis::Y;
};

}  // namespace engine
