/*
 * Holds a spring's strength, damping and distance range and hands them on as one set of joint
 * rules.
 */
#include "engine/physics3d/SpringJoint.h"

#include "engine/content/Fields.h"

namespace engine {

void SpringJoint::Describe(Fields<SpringJoint>& fields) {
    fields.Base<Joint>();
    fields.Setting("spring", &SpringJoint::_spring, Range::AtLeast(0));
    fields.Setting("damper", &SpringJoint::_damper, Range::AtLeast(0));
    fields.Setting("minDistance", &SpringJoint::_minDistance, Range::AtLeast(0));
    fields.Setting("maxDistance", &SpringJoint::_maxDistance, Range::AtLeast(0));
}

void SpringJoint::SetSpring(float spring, float damper) {
    _spring = spring;
    _damper = damper;
    // Comes after both values are stored, so that rules read in response hold the new pair.
    RulesChanged();
}

void SpringJoint::SetDistances(float minDistance, float maxDistance) {
    _minDistance = minDistance;
    _maxDistance = maxDistance;
    RulesChanged();
}

// With both distances at their default of 0, the spring pulls until the anchors meet.
JointRules SpringJoint::Rules() const {
    return {.tether = {_spring, _damper}, .minDistance = _minDistance, .maxDistance = _maxDistance};
}

}  // namespace engine
