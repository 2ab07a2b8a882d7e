#pragma once

#include <memory>

#include "engine/physics3d/Joint.h"
#include "engine/physics3d/bullet/Geometry.h"
#include "engine/physics3d/bullet/JointConstraint.h"

namespace engine::bullet {

class Body;
class World;

/// A `Joint` as Bullet sees it: a constraint, for as long as both its bodies are in the world.
class Link final {
public:
    explicit Link(Joint& owner) : _owner(owner) {}

    Joint& Owner() const { return _owner; }

    void Enter(World& world);
    void Leave();
    /// Takes the bodies' present poses for the joint's rest pose.
    void Configure();
    /// Connects the joint once both its bodies are in the world. Tells whether it is connected.
    bool Sync();
    void Disconnect();

    /// Null unless connected.
    const JointConstraint* Constraint() const { return _constraint.get(); }
    /// Null for the world.
    Body* OtherEnd(const Body& end) const { return &end == _body ? _connected : _body; }
    /// The way from `end`'s anchor to the other one's, for a joint that holds them together.
    btVector3 GapFrom(const Body& end) const;
    bool LetsBodiesCollide() const { return _owner._enableCollision; }

    void ApplyRules();
    /// Follows a change of either body's scale or centre of mass.
    void PlaceFrames();
    void WakeBodies();
    /// After a teleport the last step's forces say nothing about the next.
    void Unload() { _constraint->ForgetImpulses(); }

    Vec3 Force() const;
    Vec3 Torque() const;
    bool IsOverloaded() const;
    /// Lets go in the middle of a step, and gives the force that did it.
    float Break();

private:
    Joint& _owner;
    World* _world = nullptr;
    bool _configured = false;
    bool _toWorld = true;
    Pose _frame;           // in the object's space
    Pose _connectedFrame;  // in the connected object's, or the world's
    Body* _body = nullptr;
    Body* _connected = nullptr;
    std::unique_ptr<JointConstraint> _constraint;
};

}  // namespace engine::bullet
