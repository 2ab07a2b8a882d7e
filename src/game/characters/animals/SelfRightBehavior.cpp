#include "game/characters/animals/SelfRightBehavior.h"

#include "engine/content/Fields.h"

namespace game {

void SelfRightBehavior::Describe(Fields<SelfRightBehavior>& fields) {
    fields.Setting("selfRightForce", &SelfRightBehavior::_selfRightForce);
    fields.Setting("maxDamping", &SelfRightBehavior::_maxDamping);
    fields.Setting("uprightDirection", &SelfRightBehavior::_uprightDirection);
}

void SelfRightBehavior::FixedUpdate() {
    const Vec3 up = GetTransform().Up();
    const float tilt = Angle(up, _uprightDirection) / 180.0f;
    const Vec3 turn = glm::cross(up, _uprightDirection) * (tilt * _selfRightForce);
    const Vec3 damping = _rb->AngularVelocity() * ((1.0f - tilt) * _maxDamping);
    _rb->AddTorque(turn - damping, ForceMode::VelocityChange);
}

}  // namespace game
