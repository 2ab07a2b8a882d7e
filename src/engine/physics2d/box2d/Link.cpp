/*
 * Ties a body to another one, or to the world's ground, with Box2D joints. `Sync` finds the
 * bodies, records how they stand at the first connection and hands the link to its owner's
 * `Constrain`. The joints are then defined from that record, which outlives `Disconnect`, so a
 * link that is made again keeps its first fit.
 */
#include "engine/physics2d/box2d/Link.h"

#include "engine/physics2d/box2d/Body.h"
#include "engine/physics2d/box2d/Geometry.h"
#include "engine/physics2d/box2d/World.h"
#include "engine/scene/Time.h"

namespace engine::box2d {
namespace {

/// Box2D's default, the largest float, overflows into NaN when neither body is dynamic.
constexpr float kLongestSpring = 1e6f;

}  // namespace

void Link::Sync() {
    if (!_joints.empty()) return;
    const auto* own = _owner.GetComponent<Rigidbody2D>();
    const Rigidbody2D* connected = _owner.ConnectedBody();
    // Decided anew until the first fit and kept from then on: a link made to a body does not fall
    // back to the ground when that body is missing.
    if (!_fitted) _toWorld = connected == nullptr;
    if (own == nullptr || own == connected || (connected == nullptr && !_toWorld)) return;

    _ownBody = &Body::Of(*own).Simulated();
    _connectedBody = _toWorld ? &World::Get().Ground() : &Body::Of(*connected).Simulated();
    if (!std::exchange(_fitted, true)) {
        const b2Vec2 anchor = ToBox2D(XY(_owner.GetTransform().TransformPoint(WithZ(_owner._anchor))));
        _fit = {_ownBody->GetLocalPoint(anchor), _connectedBody->GetLocalPoint(anchor),
                _ownBody->GetAngle() - _connectedBody->GetAngle()};
    }
    _owner.Constrain(*this);
}

void Link::Disconnect() {
    for (b2Joint* joint : std::exchange(_joints, {})) World::Get().Simulation().DestroyJoint(joint);
}

Vec2 Link::CurrentForce() const {
    Vec2 force;
    for (const b2Joint* joint : _joints) force += FromBox2D(joint->GetReactionForce(1.0f / Time::StepLength()));
    return force;
}

template <class Definition>
Definition Link::Define() const {
    Definition definition;
    // `Link::Of` reads this when Box2D destroys the joint along with a body, so the link must stay
    // at its address while it has joints.
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    definition.bodyA = _connectedBody;
    definition.bodyB = _ownBody;
    definition.localAnchorA = _fit.connectedAnchor;
    definition.localAnchorB = _fit.ownAnchor;
    return definition;
}

void Link::Add(const b2JointDef& definition) {
    _joints.push_back(World::Get().Simulation().CreateJoint(&definition));
    // Creating a joint does not wake a sleeping body.
    _ownBody->SetAwake(true);
}

void Link::AddPivot(const std::optional<JointLimits>& limits) {
    auto pivot = Define<b2RevoluteJointDef>();
    pivot.referenceAngle = _fit.angle;
    if (limits) {
        pivot.enableLimit = true;
        // Limits of 30 and -10 become -10 to 30 degrees, counted from the first fit.
        pivot.lowerAngle = std::min(limits->min, limits->max) * kDegToRad;
        pivot.upperAngle = std::max(limits->min, limits->max) * kDegToRad;
    }
    Add(pivot);
}

// A weld is soft only in its angle.
void Link::AddAngularSpring(const JointSpring& spring) {
    auto weld = Define<b2WeldJointDef>();
    // With a fit of 20 degrees and a target of 15, the spring rests at 35. Box2D takes a stiffness
    // of zero as a rigid angle.
    weld.referenceAngle = _fit.angle + spring.targetPosition * kDegToRad;
    weld.stiffness = spring.spring;
    weld.damping = spring.damper;
    Add(weld);
}

void Link::AddLinearSpring(float frequency, float dampingRatio) {
    auto spring = Define<b2DistanceJointDef>();
    const float mass = _owner.RequireComponent<Rigidbody2D>().Mass();
    const float omega = 2.0f * kPi * frequency;
    spring.length = 0.0f;
    spring.maxLength = kLongestSpring;
    // A mass of 2 at a frequency of 1 gives an omega of 6.28 and a stiffness of about 79. The
    // connected body's mass is not counted.
    spring.stiffness = mass * omega * omega;
    spring.damping = 2.0f * mass * dampingRatio * omega;
    Add(spring);
}

}  // namespace engine::box2d
