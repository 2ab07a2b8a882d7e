#pragma once

#include "engine/physics3d/Collider.h"

namespace engine {

/// A box. Keep it about 1 deep, and a floor or wall much deeper: shapes that sink into each other further than they
/// overlap in z would have to part along z, and so never do.
class BoxCollider final : public Collider {
public:
    static void Describe(Fields<BoxCollider>& fields);

    const Vec3& Size() const { return _size; }
    void SetSize(const Vec3& size);

private:
    ColliderShape ShapeAt(const Vec3& scale) const override;

    Vec3 _size{1.0f};
};

}  // namespace engine
