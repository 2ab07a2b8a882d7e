/*
 * Compares the load on a hinge with two limits every frame and destroys the hinge the first time
 * either is passed.
 */
#include "game/weapons/machinery/CustomJointBreaker.h"

#include "engine/content/Fields.h"

namespace game {

void CustomJointBreaker::Describe(Fields<CustomJointBreaker>& fields) {
    fields.Setting("breakForceThreshold", &CustomJointBreaker::_breakForceThreshold, Range::AtLeast(0.0));
    fields.Setting("breakTorqueThreshold", &CustomJointBreaker::_breakTorqueThreshold, Range::AtLeast(0.0));
    fields.State("isBroken", &CustomJointBreaker::_isBroken);
}

void CustomJointBreaker::Start() {
    _joint = GetComponent<HingeJoint>();
}

void CustomJointBreaker::Update() {
    // The joint is tested before IsOverloaded, which dereferences it; an object without a hinge
    // simply does nothing.
    if (_isBroken || !_joint || !IsOverloaded()) return;
    _isBroken = true;
    Destroy(*_joint);
}

bool CustomJointBreaker::IsOverloaded() const {
    // Either limit is enough, and a load of exactly 1000 against a limit of 1000 still holds.
    return glm::length(_joint->CurrentForce()) > _breakForceThreshold ||
           glm::length(_joint->CurrentTorque()) > _breakTorqueThreshold;
}

}  // namespace game
