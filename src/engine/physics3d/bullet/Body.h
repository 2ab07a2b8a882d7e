#pragma once

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/bullet/Fixture.h"

namespace engine::bullet {

class Link;

/// A `Rigidbody` as Bullet sees it, kept in step with its object's transform in both directions.
/// Bullet's own transform sits at the centre of mass.
class Body final : public btRigidBody, private TransformObserver {
public:
    explicit Body(Rigidbody& owner);

    static Body& Of(const Rigidbody& body) { return *body._body; }
    Rigidbody& Owner() const { return _owner; }
    bool IsInWorld() const { return _world != nullptr; }
    bool IsDynamic() const { return !_owner.IsKinematic(); }

    void Enter(World& world);
    void Leave();
    void Add(Fixture& fixture);
    void Remove(Fixture& fixture);
    void Add(Link& link);
    void Remove(Link& link);
    const Fixtures& Solids() const { return _solids; }
    /// The least of its solids' `SafeDepth`s.
    float SafeDepth() const { return _safeDepth; }
    const std::vector<Link*>& Links() const { return _links; }
    /// True for the body itself and for one that a joint keeps it from hitting.
    bool PassesThrough(const Body& other) const;

    /// Passes the owner's settings on to Bullet.
    void ApplySettings();
    void ReadSpeedLimits();
    /// Has the next `Sync` put the shape together again and find its pairs afresh.
    void InvalidateShape();
    /// Catches up with colliders and transform. Tells whether the body was teleported.
    bool Sync();

    Pose GetPose() const;
    const Vec3& LocalCenterOfMass() const { return _center; }
    void Teleport(const Pose& pose);
    /// Moves the body within the physics only; the transform follows at the next `Show`.
    void Shift(const btVector3& offset);
    /// Where a kinematic body is to be after the next step.
    Pose& Destination();

    void BeginStep(float length);
    void LimitSpeed();
    void EndStep();
    const btVector3& VelocityBeforeStep() const { return _velocityBeforeStep; }

    /// Writes the pose that far from the last step's start to its end into the transform.
    void Show(float fraction);

private:
    bool OnTransformChanged(const Transform& source) override;

    Pose TransformPose() const;
    btTransform AtCenterOfMass(const Pose& pose) const;
    void Place(const Pose& pose);
    void WeighSolids();
    void BuildShape();

    friend class World;

    Rigidbody& _owner;
    World* _world = nullptr;
    int _rank = 0;  // in the world's order of bodies
    bool _syncRequested = false;
    Fixtures _solids;
    Fixtures _triggers;
    std::vector<Link*> _links;
    std::unique_ptr<btCompoundShape> _compound;
    bool _shapeStale = true;
    float _safeDepth = 0.0f;
    float _maxSpeed = 0.0f;  // the owner's, kept here for the loops over all bodies
    float _maxSpin = 0.0f;

    // Kept while the body has no solid collider.
    Vec3 _center;                // from the object's origin, along its axes, in world units
    Vec3 _inertiaPerMass{0.1f};  // about the centre of mass

    Pose _pose;
    Pose _previous;
    Pose _shown;  // what the transform was last known to hold
    std::optional<Pose> _destination;
    btVector3 _velocityBeforeStep{0.0f, 0.0f, 0.0f};
    bool _transformAhead = false;   // written by someone else since the last sync
    bool _onlyCarried = false;      // and that only by the teleport of a body above
    bool _transformBehind = false;  // not holding `_pose`
};

}  // namespace engine::bullet
