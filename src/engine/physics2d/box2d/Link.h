#pragma once

#include <box2d/box2d.h>

#include <optional>
#include <vector>

#include "engine/physics2d/HingeJoint2D.h"

namespace engine::box2d {

/// The Box2D joints that make up one `Joint2D`.
class Link final {
public:
    static Link& Of(b2Joint* joint) { return *reinterpret_cast<Link*>(joint->GetUserData().pointer); }

    explicit Link(Joint2D& owner) : _owner(owner) {}

    /// Connects the bodies unless they are connected or cannot be.
    void Sync();
    void Disconnect();
    /// Box2D has freed the joints along with one of the bodies.
    void BodyDestroyed() { _joints.clear(); }
    Vec2 CurrentForce() const;

    // What joints are made of.
    void AddPivot(const std::optional<JointLimits>& limits);
    void AddAngularSpring(const JointSpring& spring);
    void AddLinearSpring(float frequency, float dampingRatio);

private:
    /// How the bodies stood when they were first connected.
    struct Fit {
        b2Vec2 ownAnchor;
        b2Vec2 connectedAnchor;
        float angle = 0.0f;
    };

    template <class Definition>
    Definition Define() const;
    void Add(const b2JointDef& definition);

    Joint2D& _owner;
    b2Body* _ownBody = nullptr;  // these two are good only within `Sync`
    b2Body* _connectedBody = nullptr;
    Fit _fit{};
    bool _fitted = false;
    bool _toWorld = false;
    std::vector<b2Joint*> _joints;
};

}  // namespace engine::box2d
