#pragma once

#include "engine/physics3d/Rigidbody.h"
#include "game/core/Prelude.h"

namespace game {

/// Turns its body back upright: hard and barely damped when far off, gently and well damped when nearly there.
class SelfRightBehavior : public Component {
public:
    static void Describe(Fields<SelfRightBehavior>& fields);

private:
    void OnValidate() override;
    void FixedUpdate() override;

    float _selfRightForce = 0.0f;  // radians per second gained in a step
    float _maxDamping = 0.5f;      // share of the spin lost in a step
    Vec3 _uprightDirection = kUp;
    Ref<Rigidbody> _rb;
};

}  // namespace game
