/*
 * Joins two Bullet bodies, or one body and the world, through a JointConstraint. Configure() works
 * out where the joint sits on either side, Sync() builds the constraint once the bodies are in the
 * world, and Disconnect() drops it and asks the world to try again. After a sub-step the solver's
 * impulses are read back as force and torque, which decide whether the joint breaks.
 */
#include "engine/physics3d/bullet/Link.h"

#include "engine/base/Log.h"
#include "engine/physics3d/bullet/Body.h"
#include "engine/physics3d/bullet/World.h"

namespace engine::bullet {
namespace {

// Bullet measures from the centre of mass and knows no scale: an anchor at x = 1 under scale 2,
// with the centre of mass at 0.5, lands at 1.5. Without a body the frame is already in world
// space, where Bullet's fixed body sits at the origin.
btTransform FrameOn(const Body* body, const Pose& frame) {
    if (body == nullptr) return frame.ToTransform();
    const Vec3 anchor = frame.position * body->Owner().GetTransform().WorldScale();
    return Pose{anchor - body->LocalCenterOfMass(), frame.rotation}.ToTransform();
}

}  // namespace

void Link::Enter(World& world) {
    if (!_configured) Configure();
    _world = &world;
    world.Add(*this);
}

void Link::Leave() {
    Disconnect();
    std::exchange(_world, nullptr)->Remove(*this);
}

void Link::Configure() {
    Disconnect();
    _configured = true;
    _toWorld = !_owner._connectedBody;

    const Transform& own = _owner.GetTransform();
    _frame = {_owner._anchor, FromToRotation(kForward, _owner._axis)};
    // Goes through world space: with no rotation or scale, an anchor at 1 on an object at 2 is at
    // 3 in the world, and at -2 for a connected object at 5.
    _connectedFrame = {own.TransformPoint(_frame.position), own.Rotation() * _frame.rotation};
    if (!_toWorld) {
        const Transform& other = _owner._connectedBody->GetTransform();
        _connectedFrame = {other.InverseTransformPoint(_connectedFrame.position),
                           glm::conjugate(other.Rotation()) * _connectedFrame.rotation};
    }
    _connectedFrame.position = _owner._connectedAnchor.value_or(_connectedFrame.position);
    if (_world != nullptr) _world->RequestLinks();
}

bool Link::Sync() {
    if (_constraint) return true;
    const auto isReady = [](const Rigidbody* body) { return body != nullptr && Body::Of(*body).IsInWorld(); };
    const Rigidbody* own = _owner.GetComponent<Rigidbody>();
    const Rigidbody* other = _owner.ConnectedBody();
    // A false answer keeps the link waiting, and World::Sync() tries it again. A link configured
    // with a connected body never falls back to the world if that body is missing.
    if (!isReady(own) || own == other || (!_toWorld && !isReady(other))) return false;

    _body = &Body::Of(*own);
    _connected = _toWorld ? nullptr : &Body::Of(*other);
    _constraint = std::make_unique<JointConstraint>(*_body, _toWorld ? btTypedConstraint::getFixedBody() : *_connected);
    _constraint->rules = _owner.Rules();
    _world->Dynamics().addConstraint(_constraint.get());
    _body->Add(*this);
    if (_connected != nullptr) _connected->Add(*this);
    return true;
}

void Link::Disconnect() {
    if (!_constraint) return;
    _world->RequestLinks();
    // Bullet keeps a bare pointer, so the constraint must leave the world before it is freed.
    _world->Dynamics().removeConstraint(_constraint.get());
    _constraint.reset();
    for (Body* end : {std::exchange(_body, nullptr), std::exchange(_connected, nullptr)}) {
        if (end != nullptr) end->Remove(*this);
    }
}

btVector3 Link::GapFrom(const Body& end) const {
    // Free anchors have no gap to close, so World::CloseJoints() leaves the body where it is.
    if (!_constraint->rules.anchorsLocked) return {0.0f, 0.0f, 0.0f};
    return &end == _body ? _constraint->Gap() : -_constraint->Gap();
}

void Link::ApplyRules() {
    if (!_constraint) return;
    const JointRules rules = _owner.Rules();
    if (rules == _constraint->rules) return;
    const JointDrive& drive = rules.twistDrive;
    // One NaN or infinity spoils the whole sum, so a single test covers all four; the former rules
    // then stay in force.
    if (!std::isfinite(rules.targetTwist + rules.targetTwistSpeed + drive.positionSpring + drive.positionDamper)) {
        return Log::Error("A drive that is not finite was refused for {}.", _owner.GetGameObject().Path());
    }
    _constraint->rules = rules;
    WakeBodies();
}

void Link::PlaceFrames() {
    _constraint->frame = FrameOn(_body, _frame);
    _constraint->connectedFrame = FrameOn(_connected, _connectedFrame);
}

void Link::WakeBodies() {
    _body->activate();
    if (_connected != nullptr) _connected->activate();
}

Vec3 Link::Force() const {
    return _constraint ? FromBullet(_constraint->LinearImpulse()) / _world->SubStepLength() : Vec3();
}

Vec3 Link::Torque() const {
    return _constraint ? FromBullet(_constraint->AngularImpulse()) / _world->SubStepLength() : Vec3();
}

bool Link::IsOverloaded() const {
    return (_owner._breakForce < kInfinity && glm::length(Force()) > _owner._breakForce) ||
           (_owner._breakTorque < kInfinity && glm::length(Torque()) > _owner._breakTorque);
}

float Link::Break() {
    // Read before the impulses are forgotten, since Force() is computed from them.
    const float force = glm::length(Force());
    _constraint->setEnabled(false);
    _constraint->ForgetImpulses();
    return force;
}

}  // namespace engine::bullet
