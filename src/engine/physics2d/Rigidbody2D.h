#pragma once

#include <memory>

#include "engine/base/Math.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/scene/Component.h"

namespace engine {

namespace box2d {
class Body;
}

/// Lets the 2D physics move its object. Its shape is the colliders on or below that object, down to the next body.
/// While it is disabled, neither it nor they are simulated. It never tunnels. Values that are not finite are refused.
class Rigidbody2D final : public Component {
public:
    static void Describe(Fields<Rigidbody2D>& fields);

    Rigidbody2D();
    ~Rigidbody2D() override;

    float Mass() const { return _mass; }

    /// A kinematic body is moved only by its transform and by `MovePosition`; forces and velocities pass it by.
    bool IsKinematic() const { return _isKinematic; }
    void SetKinematic(bool kinematic);

    float GravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale);

    /// The simulated pose, with the angle in degrees. Between steps the transform shows a blend of the last two.
    Vec2 Position() const;
    float Rotation() const;
    /// Teleports, and carries the objects below along.
    void SetPosition(const Vec2& position);

    /// The body travels there during the next step, pushing and carrying what it meets, and then stops.
    void MovePosition(const Vec2& position);
    void MoveRotation(float degrees);

    Vec2 Velocity() const;
    void SetVelocity(const Vec2& velocity);
    /// Degrees per second.
    float AngularVelocity() const;
    void SetAngularVelocity(float velocity);

    /// Impulses and velocity changes act at once; forces and accelerations act throughout the next step.
    void AddForce(const Vec2& force, ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;

private:
    friend class box2d::Body;

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

    bool Accepts(const Vec2& value) const;

    float _mass = 1.0f;
    bool _isKinematic = false;
    bool _freezeRotation = false;
    float _gravityScale = 1.0f;
    float _drag = 0.0f;  // the share of its speed that the body loses, per second
    float _angularDrag = 0.05f;
    float _inertiaScale = 1.0f;  // light links of a chain are steadier with about 4
    std::unique_ptr<box2d::Body> _body;
};

}  // namespace engine
