#pragma once

#include <memory>

#include "engine/physics3d/ColliderShape.h"
#include "engine/physics3d/PhysicsMaterial.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {

class Rigidbody;

namespace bullet {
class Fixture;
}

/// A solid or a trigger volume. It belongs to the nearest enabled body at or above it, and is static without one.
class Collider : public Component {
public:
    static void Describe(Fields<Collider>& fields);

    ~Collider() override;

    /// A trigger reports what enters it and pushes nothing.
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool trigger);

    /// The layers that this collider passes through, whatever the collision matrix says.
    LayerMask ExcludedLayers() const { return _excludedLayers; }
    void SetExcludedLayers(LayerMask layers);

    const PhysicsMaterial& Material() const { return _material; }
    void SetMaterial(const PhysicsMaterial& material) { _material = material; }

    /// The shape's middle in the object's own space.
    const Vec3& Center() const { return _center; }
    void SetCenter(const Vec3& center);

    int Layer() const { return GetGameObject().Layer(); }
    Rigidbody* AttachedRigidbody() const;

    // These follow the transform, and work on a disabled collider too.
    Vec3 WorldCenter() const { return GetTransform().TransformPoint(_center); }
    ColliderShape WorldShape() const { return ShapeAt(glm::abs(GetTransform().WorldScale())); }
    Bounds WorldBounds() const;
    /// A point inside the collider is its own answer.
    Vec3 ClosestPoint(const Vec3& point) const;

protected:
    Collider();

    virtual ColliderShape ShapeAt(const Vec3& scale) const = 0;
    void ShapeChanged();

private:
    friend class bullet::Fixture;

    void OnEnable() override;
    void OnDisable() override;
    void OnLayerChanged() override;

    Vec3 _center;
    bool _isTrigger = false;
    LayerMask _excludedLayers;
    PhysicsMaterial _material;
    std::unique_ptr<bullet::Fixture> _fixture;
};

}  // namespace engine
