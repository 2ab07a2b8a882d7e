#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Collider;

namespace bullet {
class Body;
}

enum class ForceMode : uint8_t { Force, Acceleration, Impulse, VelocityChange };

/// The world axes that a body may not move along or turn about.
enum class RigidbodyConstraints : uint8_t {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePositionZ = 4,
    FreezeRotationX = 8,
    FreezeRotationY = 16,
    FreezeRotationZ = 32,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    /// Moves in x and y and turns about z.
    Plane = FreezePositionZ | FreezeRotationX | FreezeRotationY,
    /// Moves in x and y without turning.
    Upright = FreezePositionZ | FreezeRotation,
    FreezeAll = FreezePosition | FreezeRotation,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}

/// Lets the physics move its object. Its shape is the colliders on or below that object, down to the next body.
/// It stays in the plane unless told otherwise and never tunnels. Values that are not finite are refused.
class Rigidbody final : public Component {
public:
    static void Describe(Fields<Rigidbody>& fields);

    Rigidbody();
    ~Rigidbody() override;

    float Mass() const { return _mass; }
    void SetMass(float mass);

    /// A kinematic body is moved only by its transform and by `MovePosition`; forces and velocities pass it by.
    bool IsKinematic() const { return _isKinematic; }
    void SetKinematic(bool kinematic);

    RigidbodyConstraints Constraints() const { return _constraints; }
    void SetConstraints(RigidbodyConstraints constraints);

    float GravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale);

    /// The share of its speed and of its spin that the body loses, per second.
    void SetDrag(float drag);
    void SetAngularDrag(float drag);

    /// The simulated pose. Between steps the transform shows a blend of the last two.
    Vec3 Position() const;
    Quat Rotation() const;

    /// Teleports. Objects below are carried along, but their bodies report their old pose until the next step or
    /// query, so a loop that moves every body of a hierarchy moves each once. Joints torn open by it are closed again.
    void SetPosition(const Vec3& position) { SetPose(position, Rotation()); }
    void SetRotation(const Quat& rotation) { SetPose(Position(), rotation); }
    void SetPose(const Vec3& position, const Quat& rotation);

    /// A kinematic body travels there during the next step and carries what lies on it; any other teleports.
    void MovePosition(const Vec3& position);
    void MoveRotation(const Quat& rotation);

    Vec3 Velocity() const;
    void SetVelocity(const Vec3& velocity);
    /// Radians per second.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(const Vec3& velocity);
    void SetMaxAngularVelocity(float limit);
    Vec3 WorldCenterOfMass() const;
    /// From the object's origin along its axes, in world units.
    Vec3 LocalCenterOfMass() const;

    /// Impulses and velocity changes act at once; forces and accelerations act throughout the next step.
    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vec3& force, ForceMode mode = ForceMode::Force) { AddForce(Rotation() * force, mode); }
    void AddForceAtPosition(const Vec3& force, const Vec3& position, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const Vec3& torque, ForceMode mode = ForceMode::Force) {
        AddTorque(Rotation() * torque, mode);
    }

    /// Pushes the body away from `center`, at its nearest point, with a force that fades to nothing at `radius`.
    /// `upwardsModifier` lowers the place that the push seems to come from.
    void AddExplosionForce(float force, const Vec3& center, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void WakeUp();
    /// The kinetic energy per unit of mass below which the body may fall asleep; 0 keeps it awake.
    float SleepThreshold() const { return _sleepThreshold; }
    void SetSleepThreshold(float threshold);

    /// Every collider that belongs to this body, enabled or not.
    std::vector<Collider*> AttachedColliders() const;

private:
    friend class bullet::Body;

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

    /// Brings shape and centre of mass up to date.
    bullet::Body& Synced() const;
    /// Whether a push or a velocity may be passed on to the body.
    bool Accepts(const Vec3& value) const;

    float _mass = 1.0f;
    bool _isKinematic = false;
    RigidbodyConstraints _constraints = RigidbodyConstraints::Plane;
    float _gravityScale = 1.0f;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    float _maxVelocity = 100.0f;
    float _maxAngularVelocity = 10.0f;
    float _sleepThreshold = 0.005f;
    float _inertiaScale = 1.0f;         // light links of a chain are steadier with about 4
    std::optional<Vec3> _centerOfMass;  // local; the middle of the colliders when unset
    std::unique_ptr<bullet::Body> _body;
};

}  // namespace engine
