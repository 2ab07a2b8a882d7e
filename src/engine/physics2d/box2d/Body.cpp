/*
 * Carries poses both ways between a transform and its Box2D body. Writes to the transform only set
 * flags, and Sync() later teleports the body to match. BeforeStep() must run ahead of the world
 * step, to turn stored goals and forces into motion, and AfterStep() behind it, to end that
 * motion. Show() then writes a blend of the last two simulated poses back to the transform.
 */
#include "engine/physics2d/box2d/Body.h"

#include "engine/physics2d/box2d/Geometry.h"
#include "engine/physics2d/box2d/World.h"

namespace engine::box2d {
namespace {

/// A body that covers more than this in one step is swept against other bodies as well as against static colliders.
constexpr float kSweptTravel = 0.12f;
/// Giving an object another parent rewrites its pose with no more error than this.
constexpr float kPoseNoise = 1e-4f;
/// The inertia per unit of mass of a body that has no solid collider.
constexpr float kShapelessInertia = 0.1f;

float ShortestTurn(float from, float to) {
    // The result lies between minus and plus half a turn: from 350 to 10 degrees is +20, not -340.
    return std::remainder(to - from, 2.0f * kPi);
}

}  // namespace

Body::~Body() {
    // Observing the transform and joining the world both come after creation, so there is nothing
    // to undo.
    if (_body == nullptr) return;
    _owner.GetTransform().RemoveObserver(*this);
    World::Get().Remove(*this);
    World::Get().Simulation().DestroyBody(_body);
}

b2Body& Body::Simulated() {
    if (_body == nullptr) Create();
    Sync();
    return *_body;
}

int Body::Depth() const {
    int depth = 0;
    for (const GameObject* above = _owner.GetGameObject().Parent(); above != nullptr; above = above->Parent()) ++depth;
    return depth;
}

void Body::Create() {
    b2BodyDef definition;
    definition.type = _owner._isKinematic ? b2_kinematicBody : b2_dynamicBody;
    definition.fixedRotation = _owner._freezeRotation;
    definition.gravityScale = _owner._gravityScale;
    definition.linearDamping = _owner._drag;
    definition.angularDamping = _owner._angularDrag;
    // A body may be needed before its component is enabled; until SetEnabled() it takes no part in
    // the simulation.
    definition.enabled = false;
    _body = World::Get().Simulation().CreateBody(&definition);
    _owner.GetTransform().AddObserver(*this);
    Teleport();
}

void Body::SetEnabled(bool enabled) {
    // Simulated() syncs first, so the body joins in where its transform is now, not where it was
    // when disabled.
    Simulated().SetEnabled(enabled);
    _body->SetAwake(true);
    enabled ? World::Get().Add(*this) : World::Get().Remove(*this);
}

void Body::ApplyType() {
    // Create() will read the type itself.
    if (_body == nullptr) return;
    _body->SetType(_owner._isKinematic ? b2_kinematicBody : b2_dynamicBody);
    // Box2D neither damps nor pushes a kinematic body, so an old velocity would carry it on for
    // good.
    _body->SetLinearVelocity(b2Vec2_zero);
    _body->SetAngularVelocity(0.0f);
    // SetType() works the mass out from the fixtures again, which loses the owner's.
    _massStale = true;
}

// While the world is showing poses, a change that starts at this transform is the body's own
// output and is ignored. One that comes from further up moves a kinematic body along, but for a
// dynamic one it only makes Show() write the pose again.
bool Body::OnTransformChanged(const Transform& source) {
    if (!World::Get().IsShowing()) {
        _written = true;
    } else if (&source != &_owner.GetTransform()) {
        (_owner._isKinematic ? _written : _displaced) = true;
    }
    return false;
}

void Body::Sync() {
    if (std::exchange(_written, false)) {
        const Transform& transform = _owner.GetTransform();
        // Comparing with the pose last shown lets a write that changes nothing pass without a
        // teleport, which would cut off the blend.
        const bool moved = glm::distance(XY(transform.Position()), _shown.position) > kPoseNoise;
        const Quat shown = AngleAxis(_shown.angle * kRadToDeg, kForward) * _flip;
        // The vector part of this difference is the axis times the sine of half the angle, so it
        // is near zero for equal rotations, even if one quaternion is the other's negative.
        const Quat turn = transform.Rotation() * glm::conjugate(shown);
        if (moved || glm::length(Vec3(turn.x, turn.y, turn.z)) > kPoseNoise) Teleport();
    }
    if (std::exchange(_massStale, false)) ApplyMass();
}

void Body::Teleport() {
    const Transform& transform = _owner.GetTransform();
    // Hinges count whole turns, so the angle stays as near to the old one as it can.
    const float angle = _body->GetAngle() + ShortestTurn(_body->GetAngle(), PlaneAngle(transform.Rotation()));
    // Both poses are set, so that Show() does not blend from the place the body has left.
    _previous = _shown = {XY(transform.Position()), angle};
    // Box2D knows only the angle about z. What is left of the rotation, such as a half turn about
    // y, is kept here for Show() to put back.
    _flip = AngleAxis(-angle * kRadToDeg, kForward) * transform.Rotation();
    _body->SetTransform(ToBox2D(_shown.position), angle);
    _body->SetAwake(true);
    WakeNeighbours(*_body);
}

void Body::ApplyMass() {
    // Box2D alters the linear velocity of a spinning body when its center of mass shifts, so it is
    // put back at the end.
    const b2Vec2 velocity = _body->GetLinearVelocity();
    _body->ResetMassData();
    b2MassData data{};
    _body->GetMassData(&data);
    const float offset = data.center.LengthSquared();
    // Box2D gives the inertia about the body's origin. Taking off the squared distance to the
    // center of mass leaves the inertia per unit of mass about that center.
    const float inertia = data.mass > 0.0f && data.I > 0.0f ? data.I / data.mass - offset : kShapelessInertia;
    data.mass = _owner._mass;
    // Only the part about the center is scaled. With 0.5 per unit of mass, a scale of 4, a squared
    // offset of 1 and a mass of 2 this is 2 * (0.5 * 4 + 1) = 6. The lower bound keeps the inertia
    // above zero.
    data.I = data.mass * (std::max(inertia * _owner._inertiaScale, kPoseNoise) + offset);
    _body->SetMassData(&data);
    _body->SetLinearVelocity(velocity);
}

void Body::BeforeStep(float length) {
    _previous = SimulatedPose();
    // The speed that closes the gap in just one step: a quarter radian in 0.02 seconds needs 12.5
    // radians per second.
    if (_goalAngle) _body->SetAngularVelocity(ShortestTurn(_previous.angle, *_goalAngle) / length);
    if (_goalPosition) {
        const b2Rot rotation(_goalAngle.value_or(_previous.angle));
        // Box2D's linear velocity is that of the center of mass, so the goal for the origin
        // becomes the place of that center after the turn.
        const b2Vec2 center = ToBox2D(*_goalPosition) + b2Mul(rotation, _body->GetLocalCenter());
        _body->SetLinearVelocity((1.0f / length) * (center - _body->GetWorldCenter()));
        // Gravity would pull the body off its way; AfterStep() restores the scale.
        _body->SetGravityScale(0.0f);
    } else if (_force != Vec2()) {
        _body->ApplyForceToCenter(ToBox2D(_force), true);
    }
    // Also drops a force that a goal position overruled, lest it act in a later step.
    _force = {};
    // With steps of 0.02 seconds, this holds above 6 units per second.
    _body->SetBullet(_body->GetLinearVelocity().Length() * length > kSweptTravel);
}

void Body::AfterStep() {
    if (std::exchange(_goalAngle, std::nullopt)) _body->SetAngularVelocity(0.0f);
    if (std::exchange(_goalPosition, std::nullopt)) {
        _body->SetLinearVelocity(b2Vec2_zero);
        _body->SetGravityScale(_owner._gravityScale);
    }
}

void Body::Show(float fraction) {
    const Pose current = SimulatedPose();
    const Pose pose = fraction >= 1.0f ? current
                                       : Pose{Lerp(_previous.position, current.position, fraction),
                                              Lerp(_previous.angle, current.angle, fraction)};
    const bool displaced = std::exchange(_displaced, false);
    // A pending write is newer than the simulation and must reach Sync() first. An unchanged pose
    // is written only if a body further up has carried the transform off.
    if (_written || (pose == _shown && !displaced)) return;
    _shown = pose;
    Transform& transform = _owner.GetTransform();
    transform.SetPose(WithZ(pose.position, transform.Position().z),
                      AngleAxis(pose.angle * kRadToDeg, kForward) * _flip);
}

Body::Pose Body::SimulatedPose() const {
    return {FromBox2D(_body->GetPosition()), _body->GetAngle()};
}

}  // namespace engine::box2d
