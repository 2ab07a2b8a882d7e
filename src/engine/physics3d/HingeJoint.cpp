/*
 * Describes a hinge as joint rules: anchors and swing are locked, which leaves the twist about the
 * axis to the spring and the limits. Both setters store their value and announce the change, and
 * `Rules` reads them together.
 */
#include "engine/physics3d/HingeJoint.h"

#include "engine/content/Fields.h"

namespace engine {

void JointSpring::Describe(Fields<JointSpring>& fields) {
    fields.Setting("spring", &JointSpring::spring, Range::AtLeast(0));
    fields.Setting("damper", &JointSpring::damper, Range::AtLeast(0));
    fields.Setting("targetPosition", &JointSpring::targetPosition);
}

void HingeJoint::Describe(Fields<HingeJoint>& fields) {
    fields.Base<Joint>();
    fields.Setting("spring", &HingeJoint::_spring);
    fields.Setting("limits", &HingeJoint::_limits);
}

void HingeJoint::SetSpring(const JointSpring& spring) {
    _spring = spring;
    RulesChanged();
}

void HingeJoint::SetLimits(const std::optional<JointLimits>& limits) {
    _limits = limits;
    RulesChanged();
}

JointRules HingeJoint::Rules() const {
    // The spring pulls toward its target angle, so 45 degrees becomes a target twist of about
    // 0.785.
    return Limited({.anchorsLocked = true,
                    .swingLocked = true,
                    .targetTwist = _spring.targetPosition * kDegToRad,
                    .twistDrive = {_spring.spring, _spring.damper}},
                   _limits);
}

}  // namespace engine
