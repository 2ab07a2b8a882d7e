/*
 * Listens for the gun's shots and answers each with a push on the tank's body and a tween of the
 * hinge spring's target angle. The tween goes to the recoil angle and back in two strokes, 0.2
 * seconds in all.
 */
#include "game/weapons/machinery/TankRecoil.h"

#include "engine/async/Tween.h"
#include "engine/content/Fields.h"
#include "game/weapons/GunBase.h"

namespace game {
namespace {

constexpr float kBarrelStrokeTime = 0.1f;

}  // namespace

void TankRecoil::Describe(Fields<TankRecoil>& fields) {
    fields.Setting("tankRB", &TankRecoil::_tankRB);
    fields.Setting("tankRecoilForce", &TankRecoil::_tankRecoilForce);
    fields.Setting("hingeJoint", &TankRecoil::_hingeJoint);
    fields.Setting("gunBase", &TankRecoil::_gunBase);
    fields.Setting("targetPosition", &TankRecoil::_targetPosition);
}

void TankRecoil::OnValidate() {
    if (!_tankRB || !_hingeJoint || !_gunBase) {
        throw ContentError("a tank's recoil needs its tankRB, hingeJoint and gunBase");
    }
}

void TankRecoil::Start() {
    _gunBase->GunShotEvent.Add(this, &TankRecoil::Recoil);
    // The rest angle is read once here. Read at a shot, it could be an angle halfway through the
    // previous recoil, and the barrel would settle there.
    _defaultTargetPos = _hingeJoint->Spring().targetPosition;
}

void TankRecoil::Recoil() {
    // VelocityChange ignores mass, so a heavier tank recoils just as fast.
    _tankRB->AddForceAtPosition(-GetTransform().Right() * _tankRecoilForce, _hingeJoint->GetTransform().Position(),
                                ForceMode::VelocityChange);

    // The stroke starts from the current target, so a shot during a recoil causes no jump.
    const JointSpring spring = _hingeJoint->Spring();
    const auto aim = [this, spring](float angle) { _hingeJoint->SetSpring({spring.spring, spring.damper, angle}); };
    Tween::Play(*this)
        .Then(kBarrelStrokeTime, Between(spring.targetPosition, _targetPosition, aim), Ease::InOutSine)
        .Then(kBarrelStrokeTime, Between(_targetPosition, _defaultTargetPos, aim), Ease::InOutSine);
}

}  // namespace game
