/*
 * Passes the component's settings and calls on to its box2d::Body, which deals with Box2D. Calls
 * that go through Simulated() create the Box2D body if needed and first take over pending
 * transform writes, while the velocity getters use Existing() and create nothing. Forces and move
 * goals wait in the body for the next step, but velocities are set at once.
 */
#include "engine/physics2d/Rigidbody2D.h"

#include "engine/base/Log.h"
#include "engine/content/Fields.h"
#include "engine/physics2d/box2d/Body.h"
#include "engine/physics2d/box2d/Fixture.h"
#include "engine/physics2d/box2d/Geometry.h"
#include "engine/physics2d/box2d/World.h"

namespace engine {

void Rigidbody2D::Describe(Fields<Rigidbody2D>& fields) {
    fields.Setting("mass", &Rigidbody2D::_mass, Range::Above(0));
    fields.Setting("isKinematic", &Rigidbody2D::_isKinematic);
    fields.Setting("freezeRotation", &Rigidbody2D::_freezeRotation);
    fields.Setting("gravityScale", &Rigidbody2D::_gravityScale);
    fields.Setting("drag", &Rigidbody2D::_drag, Range::AtLeast(0));
    fields.Setting("angularDrag", &Rigidbody2D::_angularDrag, Range::AtLeast(0));
    fields.Setting("inertiaScale", &Rigidbody2D::_inertiaScale, Range::Above(0));
    fields.State("velocity", &Rigidbody2D::Velocity);
    fields.State("angularVelocity", &Rigidbody2D::AngularVelocity);
}

Rigidbody2D::Rigidbody2D() : _body(std::make_unique<box2d::Body>(*this)) {}

Rigidbody2D::~Rigidbody2D() = default;

void Rigidbody2D::OnEnable() {
    _body->SetEnabled(true);
    // Forgetting their outlines makes the colliders build their pieces anew, even if nothing has
    // moved.
    for (const Collider2D* collider : GetComponentsInChildren<Collider2D>()) box2d::Fixture::Of(*collider).Invalidate();
}

void Rigidbody2D::OnDisable() {
    _body->SetEnabled(false);
}

void Rigidbody2D::OnParentChanged() {
    box2d::World::Get().HierarchyChanged();
}

bool Rigidbody2D::Accepts(const Vec2& value) const {
    // Single numbers arrive here as Vec2(value), so one check serves both.
    if (!IsFinite(value)) Log::Error("A value that is not finite was refused for {}.", GetGameObject().Path());
    return IsFinite(value);
}

void Rigidbody2D::SetKinematic(bool kinematic) {
    // The new value is stored first because ApplyType() reads it. Setting the same value again
    // must not get that far, as it would stop the body.
    if (std::exchange(_isKinematic, kinematic) != kinematic) _body->ApplyType();
}

void Rigidbody2D::SetGravityScale(float scale) {
    if (!Accepts(Vec2(scale))) return;
    _gravityScale = scale;
    _body->Simulated().SetGravityScale(scale);
    // Box2D applies no gravity to a sleeping body, so the new scale would go unnoticed.
    _body->Simulated().SetAwake(true);
}

Vec2 Rigidbody2D::Position() const {
    return box2d::FromBox2D(_body->Simulated().GetPosition());
}

float Rigidbody2D::Rotation() const {
    // Whole turns are kept, so one and a half turns read as 540 degrees.
    return _body->Simulated().GetAngle() * kRadToDeg;
}

void Rigidbody2D::SetPosition(const Vec2& position) {
    // Only the transform is written. The body hears of it as an observer and teleports at its next
    // Sync().
    GetTransform().SetPosition(WithZ(position, GetTransform().Position().z));
}

void Rigidbody2D::MovePosition(const Vec2& position) {
    // Only stored until BeforeStep() makes a velocity of it; a second call before then replaces
    // the first.
    if (Accepts(position)) _body->MoveTo(position);
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (Accepts(Vec2(degrees))) _body->TurnTo(degrees * kDegToRad);
}

Vec2 Rigidbody2D::Velocity() const {
    return _body->Existing() != nullptr ? box2d::FromBox2D(_body->Existing()->GetLinearVelocity()) : Vec2();
}

void Rigidbody2D::SetVelocity(const Vec2& velocity) {
    if (Accepts(velocity) && !_isKinematic) _body->Simulated().SetLinearVelocity(box2d::ToBox2D(velocity));
}

float Rigidbody2D::AngularVelocity() const {
    return _body->Existing() != nullptr ? _body->Existing()->GetAngularVelocity() * kRadToDeg : 0.0f;
}

void Rigidbody2D::SetAngularVelocity(float velocity) {
    if (Accepts(Vec2(velocity)) && !_isKinematic) _body->Simulated().SetAngularVelocity(velocity * kDegToRad);
}

void Rigidbody2D::AddForce(const Vec2& force, ForceMode mode) {
    // A disabled body stores no force, so none is waiting when it is enabled again.
    if (!Accepts(force) || !IsActiveAndEnabled()) return;
    switch (mode) {
        case ForceMode::Force:
            return _body->AddForce(force);
        case ForceMode::Acceleration:
            // Cancels Box2D's division by mass: an acceleration of 3 on a mass of 2 becomes a
            // force of 6.
            return _body->AddForce(force * _mass);
        case ForceMode::Impulse:
            // An impulse of 6 on a mass of 2 adds 3 to the velocity. SetVelocity() leaves
            // kinematic bodies alone.
            return SetVelocity(Velocity() + force / _mass);
        case ForceMode::VelocityChange:
            return SetVelocity(Velocity() + force);
    }
}

bool Rigidbody2D::IsSleeping() const {
    return !_body->Simulated().IsAwake();
}

}  // namespace engine
