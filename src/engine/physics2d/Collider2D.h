#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/physics3d/PhysicsMaterial.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {

class Rigidbody2D;

namespace box2d {
class Fixture;
}

/// A polygon, or a circle of `radius` around a single point.
struct Outline2D {
    std::vector<Vec2> points;
    float radius = 0.0f;
};

/// A solid or a trigger area. It belongs to the nearest 2D body at or above it, and is static without one.
class Collider2D : public Component {
public:
    static void Describe(Fields<Collider2D>& fields);

    ~Collider2D() override;

    /// A trigger reports what enters it and pushes nothing.
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool trigger);

    /// The layers that this collider passes through, whatever the collision matrix says.
    LayerMask ExcludedLayers() const { return _excludedLayers; }
    const PhysicsMaterial& Material() const { return _material; }

    /// The shape's middle in the object's own space.
    const Vec2& Center() const { return _center; }
    void SetCenter(const Vec2& center);

    int Layer() const { return GetGameObject().Layer(); }
    Rigidbody2D* AttachedRigidbody() const;

    // These follow the transform, and work on a disabled collider too.
    virtual Outline2D WorldOutline() const = 0;
    Bounds WorldBounds() const;
    /// A point inside the collider is its own answer.
    Vec2 ClosestPoint(const Vec2& point) const;

protected:
    Collider2D();

    /// Takes a point that is given from the shape's middle into the world.
    Vec2 ToWorld(const Vec2& point) const { return XY(GetTransform().TransformPoint(WithZ(_center + point))); }
    void ShapeChanged();
    /// False, with an error logged, if any of the values is not finite.
    bool Accepts(std::span<const Vec2> values) const;

private:
    friend class box2d::Fixture;

    void OnEnable() override;
    void OnDisable() override;
    void OnLayerChanged() override { ShapeChanged(); }

    Vec2 _center;
    bool _isTrigger = false;
    LayerMask _excludedLayers;
    PhysicsMaterial _material;
    std::unique_ptr<box2d::Fixture> _fixture;
};

}  // namespace engine
