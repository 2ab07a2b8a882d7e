#pragma once

#include "engine/physics3d/HingeJoint.h"
#include "game/core/Prelude.h"

namespace game {

class GunBase;

/// Rocks a tank back and jerks its barrel whenever its gun fires.
class TankRecoil : public Component {
public:
    static void Describe(Fields<TankRecoil>& fields);

private:
    void OnValidate() override;
    void Start() override;

    void Recoil();

    Ref<Rigidbody> _tankRB;
    float _tankRecoilForce = 0.0f;  // units per second
    Ref<HingeJoint> _hingeJoint;
    Ref<GunBase> _gunBase;
    float _targetPosition = 0.0f;  // the barrel's angle at full recoil
    float _defaultTargetPos = 0.0f;
};

}  // namespace game
