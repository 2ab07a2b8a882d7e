/*
 * Turns the settings of a freely configured joint into the `JointRules` that its base class asks
 * for. Setters that alter something call `RulesChanged`, and `Rules` then builds the whole set
 * afresh from the fields. Angles are kept in degrees and converted only there.
 */
#include "engine/physics3d/ConfigurableJoint.h"

#include "engine/content/Fields.h"

namespace engine {

void ConfigurableJoint::Describe(Fields<ConfigurableJoint>& fields) {
    fields.Base<Joint>();
    fields.Setting("linearMotion", &ConfigurableJoint::_linearMotion);
    fields.Setting("angularYZMotion", &ConfigurableJoint::_angularYZMotion);
    fields.Setting("limits", &ConfigurableJoint::_limits);
    fields.Setting("rotationDriveMode", &ConfigurableJoint::_rotationDriveMode);
    fields.Setting("angularXDrive", &ConfigurableJoint::_angularXDrive);
    fields.Setting("angularYZDrive", &ConfigurableJoint::_angularYZDrive);
    fields.Setting("slerpDrive", &ConfigurableJoint::_slerpDrive);
    fields.Setting("targetAngle", &ConfigurableJoint::_targetAngle);
}

void ConfigurableJoint::SetLimits(const std::optional<JointLimits>& limits) {
    _limits = limits;
    RulesChanged();
}

void ConfigurableJoint::DriveTo(float angle, float speed, const JointDrive& drive) {
    // A reference to the drive that the current mode uses, so the assignment below stores into
    // that one and leaves the other alone.
    JointDrive& present = _rotationDriveMode == RotationDriveMode::Slerp ? _slerpDrive : _angularXDrive;
    // Callers may repeat the same target without `RulesChanged` being called again.
    if (angle == _targetAngle && speed == _targetAngularSpeed && drive == present) return;
    _targetAngle = angle;
    _targetAngularSpeed = speed;
    present = drive;
    RulesChanged();
}

JointRules ConfigurableJoint::Rules() const {
    // In `Slerp` mode one drive serves both twist and swing, and the two separate drives are
    // ignored. A target of 90 degrees goes out as about 1.57 radians.
    const bool slerp = _rotationDriveMode == RotationDriveMode::Slerp;
    return Limited({.anchorsLocked = _linearMotion == JointMotion::Locked,
                    .swingLocked = _angularYZMotion == JointMotion::Locked,
                    .targetTwist = _targetAngle * kDegToRad,
                    .targetTwistSpeed = _targetAngularSpeed * kDegToRad,
                    .twistDrive = slerp ? _slerpDrive : _angularXDrive,
                    .swingDrive = slerp ? _slerpDrive : _angularYZDrive},
                   _limits);
}

}  // namespace engine
