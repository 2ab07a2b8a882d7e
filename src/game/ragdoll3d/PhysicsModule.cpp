/*
 * Keeps a character's torso upright and facing its target in one of several balance modes.
 * Enabling builds a kinematic stabiliser jointed to the torso and then starts the current mode;
 * each physics step applies drag and that mode's share of work. Joint drives and constraints
 * outlast a step, so modes that use them are set up and undone by `StartBalance` and
 * `StopBalance`, and a change of mode has to go through `SetBalanceMode`.
 */
#include "game/ragdoll3d/PhysicsModule.h"

#include "engine/content/Fields.h"

namespace game {

const JointDriveConfig JointDriveConfig::ZERO;

void JointDriveConfig::Describe(Fields<JointDriveConfig>& fields) {
    fields.Setting("positionSpring", &JointDriveConfig::_positionSpring, Range::AtLeast(0));
    fields.Setting("positionDamper", &JointDriveConfig::_positionDamper, Range::AtLeast(0));
    fields.Setting("maximumForce", &JointDriveConfig::_maximumForce, Range::AtLeast(0));
}

void PhysicsModule::Describe(Fields<PhysicsModule>& fields) {
    fields.Setting("balanceMode", &PhysicsModule::_balanceMode);
    // Below 0 it would speed up the spin without bound.
    fields.Setting("customTorsoAngularDrag", &PhysicsModule::_customTorsoAngularDrag, Range::AtLeast(0));
    fields.Setting("uprightTorque", &PhysicsModule::_uprightTorque);
    fields.Setting("uprightTorqueFunction", &PhysicsModule::_uprightTorqueFunction);
    fields.Setting("rotationTorque", &PhysicsModule::_rotationTorque);
    fields.Setting("manualTorque", &PhysicsModule::_manualTorque);
    fields.Setting("maxManualRotSpeed", &PhysicsModule::_maxManualRotSpeed);
    fields.Setting("characterTorso", &PhysicsModule::_characterTorso);
    fields.Setting("stabilizerJointDrive", &PhysicsModule::_stabilizerJointDrive);
    fields.Setting("freezeRotationSpeed", &PhysicsModule::_freezeRotationSpeed);
    fields.Setting("targetDirection", &PhysicsModule::_targetDirection);
    fields.Operation("SetBalanceMode", &PhysicsModule::SetBalanceMode);
    fields.Operation("ManualTorqueInput", &PhysicsModule::ManualTorqueInput);
    fields.Operation("SetTargetDirection", &PhysicsModule::SetTargetDirection);
}

void PhysicsModule::OnValidate() {
    if (!_characterTorso) throw ContentError("needs a characterTorso");
}

void PhysicsModule::SetBalanceMode(BALANCE_MODE balanceMode) {
    if (balanceMode == _balanceMode) return;
    // `StopBalance` reads the mode to know what to undo, so it must run before the new one is
    // stored, and `StartBalance` after. Going from frozen rotations to the stabiliser first lifts
    // the constraints, then tightens the joint.
    StopBalance();
    _balanceMode = balanceMode;
    StartBalance();
}

void PhysicsModule::StartBalance() {
    // The torque modes need no preparation; they act only in `FixedUpdate`.
    if (_balanceMode == BALANCE_MODE::STABILIZER_JOINT) SetStabilizerJointDrive(_stabilizerJointDrive);
    if (_balanceMode == BALANCE_MODE::FREEZE_ROTATIONS)
        _characterTorso->SetConstraints(RigidbodyConstraints::FreezeRotation);
}

void PhysicsModule::StopBalance() {
    if (_balanceMode == BALANCE_MODE::STABILIZER_JOINT) SetStabilizerJointDrive(JointDriveConfig::ZERO);
    if (_balanceMode == BALANCE_MODE::FREEZE_ROTATIONS) _characterTorso->SetConstraints(RigidbodyConstraints::None);
}

void PhysicsModule::SetStabilizerJointDrive(const JointDriveConfig& drive) {
    // The mode may be set before the first enable, when there is no joint yet; `OnEnable` applies
    // the drive later.
    if (!_stabilizerJoint) return;
    _stabilizerJoint->SetAngularYZDrive(JointDrive(drive));
    _stabilizerJoint->SetAngularXDrive(JointDrive(drive));
}

void PhysicsModule::OnEnable() {
    // The new joint must exist before `StartBalance`, or it would never get its drive.
    MakeStabilizer();
    StartBalance();
}

void PhysicsModule::MakeStabilizer() {
    // Each enable brings a new stabiliser; the one before would otherwise stay jointed to the torso.
    if (_stabilizerObject) {
        _stabilizerObject->SetActive(false);
        Destroy(*_stabilizerObject);
    }
    _stabilizerObject = Scene::Create("Stabilizer", _characterTorso->GetGameObject().Parent());
    // The stabiliser takes the torso's pose before they are joined, so that the joint starts out
    // without an offset between them.
    _stabilizerObject->GetTransform().SetPose(_characterTorso->Position(), _characterTorso->Rotation());
    _stabilizerRigidbody = _stabilizerObject->AddComponent<Rigidbody>();
    // Being kinematic, it is not pulled along by the joint; the drive turns the torso instead.
    _stabilizerRigidbody->SetKinematic(true);
    _stabilizerJoint = _stabilizerObject->AddComponent<ConfigurableJoint>();
    _stabilizerJoint->SetConnectedBody(_characterTorso.Get());
}

void PhysicsModule::FixedUpdate() {
    ApplyCustomDrag();
    switch (_balanceMode) {
        case BALANCE_MODE::UPRIGHT_TORQUE:
            ApplyUprightTorque();
            break;
        case BALANCE_MODE::MANUAL_TORQUE:
            ApplyManualTorque();
            break;
        case BALANCE_MODE::STABILIZER_JOINT:
            // The stabiliser keeps to the torso's position and differs only in rotation, so the
            // joint rights the torso without holding it in place.
            _stabilizerRigidbody->MovePosition(_characterTorso->Position());
            _stabilizerRigidbody->MoveRotation(TargetRotation());
            break;
        case BALANCE_MODE::FREEZE_ROTATIONS:
            // With a step of 0.02 and a speed of 5, the torso covers a tenth of the remaining turn
            // in each step.
            _characterTorso->MoveRotation(
                Lerp(_characterTorso->Rotation(), TargetRotation(), Time::StepLength() * _freezeRotationSpeed));
            break;
        case BALANCE_MODE::NONE:
            break;
    }
}

// This drag grows with the square of the spin.
void PhysicsModule::ApplyCustomDrag() const {
    const Vec3 spin = _characterTorso->AngularVelocity();
    // With a drag of 0.01, a spin of 10 loses 1 in a step, but a spin of 2 only 0.04.
    _characterTorso->SetAngularVelocity(spin - Normalized(spin) * SqrLength(spin) * _customTorsoAngularDrag);
}

void PhysicsModule::ApplyUprightTorque() const {
    const Vec3 up = _characterTorso->Rotation() * kUp;
    // The curve is read from 0 for upright to 1 for upside down; a tilt of 45 degrees reads it at
    // 0.25.
    const float factor = _uprightTorqueFunction.Evaluate(Angle(up, kUp) / 180.0f);
    const Quat righting = glm::normalize(FromToRotation(up, kUp));
    // The vector part of the rotation is its axis times the sine of half the angle, so it gives
    // both direction and strength: 0.5 for a tilt of 60 degrees, before the curve.
    _characterTorso->AddTorque(Vec3(righting.x, righting.y, righting.z) * _uprightTorque * factor);

    const float heading = SignedAngle(_characterTorso->Rotation() * kForward, _targetDirection, kUp);
    // The sign of the heading picks the shorter way round, and the torque shrinks as the torso
    // comes to face the target: 90 degrees off gives half of `_rotationTorque`.
    _characterTorso->AddRelativeTorque(kUp * (heading / 180.0f * _rotationTorque));
}

void PhysicsModule::ApplyManualTorque() const {
    // The limit counts spin about any axis, and only withholds further torque; it does not slow
    // the torso.
    if (glm::length(_characterTorso->AngularVelocity()) >= _maxManualRotSpeed) return;
    // The input's y turns the torso about its own x axis, and the input's x about its z axis.
    _characterTorso->AddRelativeTorque(_manualTorque * Vec3(_torqueInput.y, 0.0f, _torqueInput.x));
}

}  // namespace game
