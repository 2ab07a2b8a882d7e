/*
 * Pulls a physics body toward the pose of an animated bone and later copies the body's pose back
 * onto that bone. Read stores the bone's pose as the goal, Update steers toward that stored goal,
 * and LateUpdate overwrites the bone. Read must therefore see the animated pose before it is
 * overwritten, and Validate must come before Init, which uses both bones unchecked.
 */
#include "game/ragdoll2d/Muscle2D.h"

#include "engine/content/Fields.h"
#include "engine/physics2d/HingeJoint2D.h"

namespace game {

void Muscle2D::Describe(Fields<Muscle2D>& fields) {
    fields.Setting("pinnedWeight", &Muscle2D::_pinnedWeight);
    fields.Setting("characterBoneType", &Muscle2D::_characterBoneType);
    fields.Setting("targetPosition", &Muscle2D::_targetPosition);
    fields.Setting("rotationFollowOverride", &Muscle2D::_rotationFollowOverride);
    fields.Setting("pinPos", &Muscle2D::_pinPos);
    fields.Setting("pinRot", &Muscle2D::_pinRot);
    fields.Setting("rigidBody2D", &Muscle2D::_rigidBody2D);
    fields.Setting("gravityScale", &Muscle2D::_gravityScale);
    fields.State("attached", &Muscle2D::_attached);
}

void Muscle2D::Validate() {
    if (!_rigidBody2D || !_targetPosition) throw ContentError("a muscle needs a body and a target");
    if (!_rotationFollowOverride) _rotationFollowOverride = _targetPosition;
    // OnGravityScale throws if this is unset, and the body's own scale has to be taken before
    // OffGravityScale sets it to zero.
    if (!_gravityScale) _gravityScale = Body().GravityScale();
}

void Muscle2D::Init() {
    Body().MovePosition(XY(_targetPosition->Position()));
    Body().MoveRotation(_rotationFollowOverride->EulerAngles().z);
    Read();
}

void Muscle2D::Update(float masterWeight) {
    if (_attached) Pin(masterWeight);
}

void Muscle2D::Pin(float masterWeight) {
    const float weight = Clamp01(_pinnedWeight * masterWeight);
    // Turning a body to where it already is would stop its spin, and a limb without weight must swing freely.
    if (weight <= 0.0f) return;
    Rigidbody2D& body = Body();
    const Transform& transform = body.GetTransform();
    if (_targetPosition && _pinPos) {
        // The speed that closes the gap in one step: 0.1 units in 0.02 s is 5. Dividing by the
        // step again gives a force of 250 for a resting body at weight 1.
        const Vec2 velocityToArrive = XY(_targetPos - transform.Position()) / Time::StepLength();
        body.AddForce(weight * (velocityToArrive - body.Velocity()) / Time::StepLength());
    }
    if (_rotationFollowOverride && _pinRot) {
        body.MoveRotation(ToEuler(Lerp(transform.Rotation(), _targetRot, weight)).z);
    }
}

void Muscle2D::Read() {
    if (_targetPosition) _targetPos = _targetPosition->Position();
    if (_rotationFollowOverride) _targetRot = _rotationFollowOverride->Rotation();
}

void Muscle2D::LateUpdate(float mappedWeight) {
    if (mappedWeight < 1.0f) return;
    const Transform& body = Body().GetTransform();
    if (_targetPosition) _targetPosition->SetPosition(body.Position());
    if (_rotationFollowOverride) {
        _rotationFollowOverride->SetEulerAngles(
            WithZ(XY(_rotationFollowOverride->EulerAngles()), body.EulerAngles().z));
    }
}

void Muscle2D::DisconnectMuscle() {
    // A repeated call finds the muscle already detached and does nothing.
    if (!std::exchange(_attached, false)) return;
    if (auto* hinge = Body().GetComponent<HingeJoint2D>()) hinge->SetEnabled(false);
}

void Muscle2D::Flip() {
    if (auto* hinge = Body().GetComponent<HingeJoint2D>()) {
        const JointLimits limits = hinge->Limits().value_or(JointLimits());
        // The ends swap as they change sign, so that min stays below max: -10 to 45 becomes -45 to
        // 10.
        hinge->SetLimits(JointLimits{.min = -limits.max, .max = -limits.min});
    }
}

}  // namespace game
