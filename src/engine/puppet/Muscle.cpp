/*
 * Makes one physical body follow one animated bone in the plane. Read stores the bone's centre of
 * mass and angle relative to the target root, with their rates of change. In a step, Pin uses
 * these to push the body directly towards its place in the world, while Drive sets the joint to
 * hold the angle to the parent muscle. Bind must come first, since Read and Pin work on the body
 * it finds, and Read must come before Pin and Drive, which work from its results.
 */
#include "engine/puppet/Muscle.h"

#include "engine/content/Fields.h"
#include "engine/physics3d/Physics3D.h"

namespace engine {
namespace {

constexpr float kPinGain = 0.5f;  // share of its offset that a fully pinned muscle makes up in a step
// A cut between two clips is no motion to keep up with.
constexpr float kFastestTarget = 15.0f;
constexpr float kFastestTargetSpin = 30.0f;

// Adding a half before the floor brings the result between -pi and pi: 3.5 becomes 3.5 - 2 pi,
// about -2.78.
float WrapAngle(float radians) {
    return radians - 2.0f * kPi * std::floor(radians / (2.0f * kPi) + 0.5f);
}

/// How far `rotation` is turned against `frame` about z.
float AngleIn(const Quat& frame, const Quat& rotation) {
    const Quat local = glm::conjugate(frame) * rotation;
    // Twice an atan2 spans two full turns, so the same pose may read as 3 or as 3 - 2 pi. Callers
    // therefore wrap the differences they take.
    return 2.0f * std::atan2(local.z, local.w);
}

}  // namespace

void Muscle::Describe(Fields<Muscle>& fields) {
    fields.Setting("joint", &Muscle::joint);
    fields.Setting("target", &Muscle::target);
    fields.Setting("group", &Muscle::group);
    fields.Setting("pinWeight", &Muscle::pinWeight, Range::AtLeast(0));
    fields.Setting("muscleWeight", &Muscle::muscleWeight, Range::AtLeast(0));
    fields.Setting("mappingWeight", &Muscle::mappingWeight, Range::Fraction());
    fields.State("pinWeightMlp", [](const Muscle& muscle) { return muscle.state.pinWeightMlp; });
}

void Muscle::Bind() {
    _body = joint->RequireComponent<Rigidbody>();
    const std::vector<Collider*> colliders = _body->AttachedColliders();
    _colliders.assign(colliders.begin(), colliders.end());
}

void Muscle::SetRestAngle(const Muscle& parent) {
    _restAngle = AngleIn(parent.GetTransform().Rotation(), GetTransform().Rotation());
}

void Muscle::Read(const RootFrame& root, float seconds) {
    const Quat rotation = target->Rotation();
    const Vec3 world = target->Position() + rotation * _body->LocalCenterOfMass();
    const Vec3 center = glm::conjugate(root.rotation) * (world - root.position);
    const float angle = AngleIn(root.rotation, rotation);

    // After a jump the rate is 0, so both velocities come out as zero.
    const float rate = seconds > 0.0f ? 1.0f / seconds : 0.0f;
    _centerVelocity = ClampLength((center - _center) * rate, kFastestTarget);
    // Wrapped before scaling, so that going from 3.1 to -3.1 counts as 0.08 forwards and not 6.2
    // back.
    _spin = Clamp(WrapAngle(angle - _angle) * rate, -kFastestTargetSpin, kFastestTargetSpin);
    _center = center;
    _angle = angle;
}

void Muscle::Pin(const RootFrame& root, const Grip& grip, float age, float step) {
    Rigidbody& body = *_body;
    _targetVelocity = root.velocity + root.rotation * _centerVelocity;
    positionOffset = root.position + root.rotation * (_center + _centerVelocity * age) - body.WorldCenterOfMass();

    float weight = grip.pinWeight * pinWeight * state.pinWeightMlp;
    if (weight <= 0.0f) return;
    if (weight < 1.0f) weight = std::pow(weight, grip.pinPower);
    // The pull eases off as the body falls behind: a full weight with an offset of 2 and a falloff
    // of 5 leaves 1 / 21.
    weight = std::min(weight, 1.0f) / (1.0f + SqrLength(positionOffset) * grip.pinDistanceFalloff);

    // Gravity's share of the step is taken off in advance, or a pinned body would sag.
    const Vec3 fall = Physics3D::Gravity() * (body.GravityScale() * step);
    const Vec3 velocity = _targetVelocity + positionOffset * (kPinGain / step) - fall;
    body.AddForce((velocity - body.Velocity()) * weight, ForceMode::VelocityChange);

    const float angleOffset = WrapAngle(_angle + _spin * age - AngleIn(root.rotation, body.Rotation()));
    // The angle is measured about the root's own z, which points the other way in the world when
    // the root is flipped.
    const float spin = FacingOf(root.rotation) * (_spin + angleOffset * (kPinGain / step));
    body.AddTorque(kForward * (spin - body.AngularVelocity().z) * weight, ForceMode::VelocityChange);
}

void Muscle::Drive(const Muscle& parent, const Grip& grip) const {
    const float strength = muscleWeight * state.muscleWeightMlp;
    const JointDrive drive{grip.drive.positionSpring * strength,
                           grip.drive.positionDamper * state.muscleDamperMlp + state.muscleDamperAdd,
                           state.maxForceMlp > 0.0f ? grip.drive.maximumForce * state.maxForceMlp : 0.0f};
    // A slack joint is left alone, so that its body may sleep while the animation plays on.
    if (drive.positionSpring <= 0.0f) return joint->DriveTo(0.0f, 0.0f, drive);
    joint->DriveTo(WrapAngle(_angle - parent._angle - _restAngle) * kRadToDeg,
                   (_spin - parent._spin) * std::min(strength, 1.0f) * kRadToDeg, drive);
}

void Muscle::Relax() const {
    constexpr float kJointFriction = 0.1f;
    if (joint && _parent >= 0) joint->DriveTo(0.0f, 0.0f, {.positionDamper = kJointFriction});
}

void Muscle::MoveToTarget() const {
    const Transform& body = GetTransform();
    if (IsNearZero(body.Position() - target->Position()) && IsNearZero(body.Right() - target->Right())) return;
    _body->SetPose(target->Position(), target->Rotation());
}

}  // namespace engine
