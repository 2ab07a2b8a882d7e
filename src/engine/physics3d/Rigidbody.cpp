/*
 * Holds a body's settings and passes them, along with pushes and poses, to the Bullet body it
 * owns. Most setters store a checked value and then have the body apply its settings. Pushes
 * funnel downwards: an explosion becomes a force at a position, which becomes a central force and
 * a torque, and these end in a velocity change or in Bullet's accumulators. Whatever depends on
 * the colliders' shape goes through `Synced` first, because shape and centre of mass may be out of
 * date.
 */
#include "engine/physics3d/Rigidbody.h"

#include <array>

#include "engine/base/Log.h"
#include "engine/content/Fields.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/bullet/Body.h"
#include "engine/physics3d/bullet/World.h"
#include "engine/scene/Time.h"

namespace engine {

using bullet::FromBullet;
using bullet::ToBullet;

/// A name or a list of names, joined.
template <>
struct Codec<RigidbodyConstraints> {
    static void Read(const Json& json, RigidbodyConstraints& value, const Reader& reader) {
        using enum RigidbodyConstraints;
        // The index of a name in this array picks the value from `kValues`, so both must keep the
        // same order and length. "Plane" stands at index 9 in both and gives 4 | 8 | 16 = 28.
        static constexpr std::array kNames{"None",
                                           "FreezePositionX",
                                           "FreezePositionY",
                                           "FreezePositionZ",
                                           "FreezeRotationX",
                                           "FreezeRotationY",
                                           "FreezeRotationZ",
                                           "FreezePosition",
                                           "FreezeRotation",
                                           "Plane",
                                           "Upright",
                                           "FreezeAll"};
        static constexpr std::array kValues{None,
                                            FreezePositionX,
                                            FreezePositionY,
                                            FreezePositionZ,
                                            FreezeRotationX,
                                            FreezeRotationY,
                                            FreezeRotationZ,
                                            FreezePosition,
                                            FreezeRotation,
                                            Plane,
                                            Upright,
                                            FreezeAll};
        if (json.IsArray()) {
            // Each item is read by this same codec and its bits are added: "FreezePositionZ" and
            // "FreezeRotationX" give 4 | 8 = 12. An empty list means `None`.
            value = None;
            for (const Json& item : json.Items()) value = value | ReadValue<RigidbodyConstraints>(item, reader);
        } else {
            value = kValues.at(detail::FindName(json, json.AsString(), kNames.data(), kNames.size()));
        }
    }

    // Writes the mask as a number rather than as names; `Upright` comes out as 4 + 8 + 16 + 32 =
    // 60.
    static Json Write(RigidbodyConstraints value) { return static_cast<double>(value); }
};

namespace {

bool IsInstant(ForceMode mode) {
    return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
}

bool IgnoresMass(ForceMode mode) {
    return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
}

}  // namespace

void Rigidbody::Describe(Fields<Rigidbody>& fields) {
    // Zero is excluded because `AddForce` divides by the mass.
    fields.Setting("mass", &Rigidbody::_mass, Range::Above(0));
    fields.Setting("isKinematic", &Rigidbody::_isKinematic);
    fields.Setting("constraints", &Rigidbody::_constraints);
    fields.Setting("gravityScale", &Rigidbody::_gravityScale);
    fields.Setting("drag", &Rigidbody::_drag, Range::AtLeast(0));
    fields.Setting("angularDrag", &Rigidbody::_angularDrag, Range::AtLeast(0));
    fields.Setting("maxVelocity", &Rigidbody::_maxVelocity, Range::AtLeast(0));
    fields.Setting("maxAngularVelocity", &Rigidbody::_maxAngularVelocity, Range::AtLeast(0));
    fields.Setting("sleepThreshold", &Rigidbody::_sleepThreshold, Range::AtLeast(0));
    fields.Setting("inertiaScale", &Rigidbody::_inertiaScale, Range::Above(0));
    fields.Setting("centerOfMass", &Rigidbody::_centerOfMass);
    fields.State("velocity", &Rigidbody::Velocity);
    fields.State("angularVelocity", &Rigidbody::AngularVelocity);
    fields.State("isSleeping", &Rigidbody::IsSleeping);
    fields.Operation("SetKinematic", &Rigidbody::SetKinematic);
    fields.Operation("SetMass", &Rigidbody::SetMass);
    fields.Operation("SetGravityScale", &Rigidbody::SetGravityScale);
    fields.Operation("SetConstraints", &Rigidbody::SetConstraints);
}

Rigidbody::Rigidbody() : _body(std::make_unique<bullet::Body>(*this)) {}

Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() {
    _body->Enter(bullet::World::Get());
}

void Rigidbody::OnDisable() {
    _body->Leave();
}

// A new parent can change which body a collider belongs to, so the world has to hear of it.
void Rigidbody::OnParentChanged() {
    bullet::World::Get().NoteHierarchyChanged();
}

void Rigidbody::SetMass(float mass) {
    // Phrased as a negated range so that NaN, which fails every comparison, is refused as well.
    if (!(mass > 0.0f && mass < kInfinity)) return Log::Error("A mass of {} was refused for {}.", mass, Name());
    _mass = mass;
    _body->ApplySettings();
}

void Rigidbody::SetMaxAngularVelocity(float limit) {
    _maxAngularVelocity = limit;
    _body->ReadSpeedLimits();
}

void Rigidbody::SetKinematic(bool kinematic) {
    // Stores the new value and compares the old one in one go; an unchanged value skips the work
    // below.
    if (std::exchange(_isKinematic, kinematic) == kinematic) return;
    _body->ApplySettings();
    _body->InvalidateShape();
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    _constraints = constraints;
    _body->ApplySettings();
}

void Rigidbody::SetGravityScale(float scale) {
    if (std::isfinite(scale)) _gravityScale = scale;
    _body->ApplySettings();
}

void Rigidbody::SetDrag(float drag) {
    // The order of the arguments matters: `std::max` returns its first one when 0 < NaN turns out
    // false, so NaN becomes 0 just as a negative drag does.
    _drag = std::max(0.0f, drag);
    _body->ApplySettings();
}

void Rigidbody::SetAngularDrag(float drag) {
    _angularDrag = std::max(0.0f, drag);
    _body->ApplySettings();
}

void Rigidbody::SetSleepThreshold(float threshold) {
    _sleepThreshold = std::max(0.0f, threshold);
    _body->ApplySettings();
}

Vec3 Rigidbody::Position() const {
    return _body->GetPose().position;
}

Quat Rigidbody::Rotation() const {
    return _body->GetPose().rotation;
}

void Rigidbody::SetPose(const Vec3& position, const Quat& rotation) {
    _body->Teleport({position, rotation});
}

void Rigidbody::MovePosition(const Vec3& position) {
    // Only a kinematic body in the world has a step to travel in. For it the position is merely
    // noted as the destination, and the rotation noted by `MoveRotation` is left alone.
    if (!_isKinematic || !_body->IsInWorld() || !IsFinite(position)) return SetPosition(position);
    _body->Destination().position = position;
}

void Rigidbody::MoveRotation(const Quat& rotation) {
    if (!_isKinematic || !_body->IsInWorld() || !IsFinite(rotation)) return SetRotation(rotation);
    // The caller's quaternion need not have unit length.
    _body->Destination().rotation = glm::normalize(rotation);
}

Vec3 Rigidbody::Velocity() const {
    return FromBullet(_body->getLinearVelocity());
}

Vec3 Rigidbody::AngularVelocity() const {
    return FromBullet(_body->getAngularVelocity());
}

void Rigidbody::SetVelocity(const Vec3& velocity) {
    // Setting the velocity the body already has returns before `WakeUp`, so repeating it every
    // frame does not keep a resting body awake.
    if (!Accepts(velocity) || velocity == Velocity()) return;
    // The factor works per axis: with (1, 1, 0), a velocity of (3, 4, 5) is set as (3, 4, 0).
    _body->setLinearVelocity(ToBullet(velocity) * _body->getLinearFactor());
    WakeUp();
}

void Rigidbody::SetAngularVelocity(const Vec3& velocity) {
    if (!Accepts(velocity) || velocity == AngularVelocity()) return;
    _body->setAngularVelocity(ToBullet(velocity) * _body->getAngularFactor());
    WakeUp();
}

Vec3 Rigidbody::WorldCenterOfMass() const {
    // `Synced` comes first so that the centre of mass read in the next line is current too.
    const bullet::Pose pose = Synced().GetPose();
    return pose.position + pose.rotation * _body->LocalCenterOfMass();
}

Vec3 Rigidbody::LocalCenterOfMass() const {
    return Synced().LocalCenterOfMass();
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
    // An impulse is divided by the mass, so 6 on a mass of 2 adds 3 to the velocity. `SetVelocity`
    // does the checks for this path.
    if (IsInstant(mode)) return SetVelocity(Velocity() + (IgnoresMass(mode) ? force : force / _mass));
    if (!Accepts(force) || IsNearZero(force)) return;
    // Bullet divides forces by the mass during the step, so an acceleration is multiplied by it
    // beforehand: 5 on a mass of 2 is applied as a force of 10.
    _body->applyCentralForce(ToBullet(IgnoresMass(mode) ? force * _mass : force));
    WakeUp();
}

void Rigidbody::AddForceAtPosition(const Vec3& force, const Vec3& position, ForceMode mode) {
    // One check covers both vectors, since a NaN or an infinity in either leaves the sum not
    // finite.
    if (!Accepts(force + position)) return;
    AddForce(force, mode);
    // Modes that ignore mass are turned into a true force or impulse here, so that the torque can
    // use a mode that respects the inertia. A velocity change of (0, 3, 0) on a mass of 2, applied
    // at (1, 0, 0) from the centre of mass, gives an angular impulse of 6 about z.
    const Vec3 torque = glm::cross(position - WorldCenterOfMass(), IgnoresMass(mode) ? force * _mass : force);
    AddTorque(torque, IsInstant(mode) ? ForceMode::Impulse : ForceMode::Force);
}

void Rigidbody::AddTorque(const Vec3& torque, ForceMode mode) {
    if (!Accepts(torque) || IsNearZero(torque)) return;
    if (IgnoresMass(mode)) {
        // An angular acceleration is added to the spin right away as one step's worth: 10 with a
        // step of 0.02 s adds 0.2 radians per second.
        SetAngularVelocity(AngularVelocity() + (IsInstant(mode) ? torque : torque * Time::StepLength()));
    } else if (IsInstant(mode)) {
        // Bullet turns an angular impulse into spin on the spot, using the inertia of that moment,
        // so the shape must be current. A plain torque is only accumulated until the step and
        // needs no sync.
        Synced().applyTorqueImpulse(ToBullet(torque));
    } else {
        _body->applyTorque(ToBullet(torque));
    }
    WakeUp();
}

void Rigidbody::AddExplosionForce(float force, const Vec3& center, float radius, float upwardsModifier,
                                  ForceMode mode) {
    const Vec3 middle = WorldCenterOfMass();
    // Starts at the centre of mass, which remains the point of attack if no solid collider comes
    // closer.
    Vec3 nearest = middle;
    for (const bullet::Fixture* solid : _body->Solids()) {
        const Vec3 point = solid->GetCollider().ClosestPoint(center);
        if (SqrLength(point - center) < SqrLength(nearest - center)) nearest = point;
    }

    // Fades linearly from the real centre: at a distance of 2 with a radius of 8, the factor is
    // 0.75. A radius of 0 or less means full force at any distance.
    const float falloff = radius > 0.0f ? 1.0f - glm::distance(nearest, center) / radius : 1.0f;
    if (falloff <= 0.0f) return;
    // Lowering the centre affects only the direction. With the body's middle at (2, 0, 0), the
    // centre at the origin and a modifier of 2, the push points 45 degrees upwards. If the middle
    // coincides with the lowered centre, the push goes straight up.
    const Vec3 away = Normalized(middle - (center - kUp * upwardsModifier));
    AddForceAtPosition((IsNearZero(away) ? kUp : away) * force * falloff, nearest, mode);
}

bool Rigidbody::IsSleeping() const {
    return !_body->isActive();
}

void Rigidbody::WakeUp() {
    if (_isKinematic) return;
    _body->setActivationState(ACTIVE_TAG);
    // Bullet lets a body sleep once it has been slow for long enough; a timer left running could
    // send this one back to sleep almost at once.
    _body->setDeactivationTime(0.0f);
}

std::vector<Collider*> Rigidbody::AttachedColliders() const {
    std::vector<Collider*> colliders = GetComponentsInChildren<Collider>();
    // The search also reaches colliders under bodies further down the hierarchy, and those belong
    // to these other bodies.
    std::erase_if(colliders, [this](const Collider* collider) { return collider->AttachedRigidbody() != this; });
    return colliders;
}

bullet::Body& Rigidbody::Synced() const {
    // A body outside the world is returned as it stands, without a sync.
    if (_body->IsInWorld()) bullet::World::Get().Sync();
    return *_body;
}

// A kinematic body turns pushes down silently, while a bad value is logged. A component of 1e20 is
// finite, yet its square of 1e40 exceeds what a float holds, so it is refused.
bool Rigidbody::Accepts(const Vec3& value) const {
    // Its square must be finite too, or the cap on speed could not tame it.
    if (std::isfinite(SqrLength(value))) return !_isKinematic;
    Log::Error("A push or velocity that is not finite was refused for {}.", GetGameObject().Path());
    return false;
}

}  // namespace engine
