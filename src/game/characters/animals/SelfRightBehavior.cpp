/*
 * Adds a torque in each physics step that turns the body's up axis toward `_uprightDirection`,
 * less a share of its present spin.
 */
#include "game/characters/animals/SelfRightBehavior.h"

#include "engine/content/Fields.h"

namespace game {

void SelfRightBehavior::Describe(Fields<SelfRightBehavior>& fields) {
    fields.Setting("selfRightForce", &SelfRightBehavior::_selfRightForce, Range::AtLeast(0.0));
    // More than the whole spin taken away in a step would make it swing back ever harder.
    fields.Setting("maxDamping", &SelfRightBehavior::_maxDamping, Range::Fraction());
    fields.Setting("uprightDirection", &SelfRightBehavior::_uprightDirection);
}

void SelfRightBehavior::OnValidate() {
    _rb = GetComponent<Rigidbody>();
    if (!_rb) throw ContentError("SelfRightBehavior needs a Rigidbody beside it");
}

void SelfRightBehavior::FixedUpdate() {
    const Vec3 up = GetTransform().Up();
    // Runs from 0 when upright to 1 when upside down. At 90 degrees it is 0.5, so a `_maxDamping`
    // of 0.5 takes away a quarter of the spin.
    const float tilt = Angle(up, _uprightDirection) / 180.0f;
    const Vec3 turn = glm::cross(up, _uprightDirection) * (tilt * _selfRightForce);
    const Vec3 damping = _rb->AngularVelocity() * ((1.0f - tilt) * _maxDamping);
    _rb->AddTorque(turn - damping, ForceMode::VelocityChange);
}

}  // namespace game
