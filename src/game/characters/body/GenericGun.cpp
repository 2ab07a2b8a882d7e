/*
 * Fires bursts of bullet copies from a muzzle and limits the rate with a countdown. A call to fire
 * shoots only when the countdown is at zero and then sets it to _timeOfFire; Update runs it down.
 * OnValidate refuses incomplete settings, so fire uses its references without checking them again.
 */
#include "game/characters/body/GenericGun.h"

#include "engine/content/Fields.h"
#include "game/core/MeanOfTwoDraws.h"
#include "game/weapons/ShotEffects.h"

namespace game {
namespace {

constexpr float kBulletSeconds = 3.0f;

}  // namespace

void GenericGun::Describe(Fields<GenericGun>& fields) {
    fields.Setting("asShot", &GenericGun::_asShot);
    fields.Setting("acShot", &GenericGun::_acShot);
    fields.Setting("muzzlePoint", &GenericGun::_muzzlePoint);
    fields.Setting("caseDropPoint", &GenericGun::_caseDropPoint);
    fields.Setting("pfbBullet", &GenericGun::_pfbBullet);
    fields.Setting("pfbCase", &GenericGun::_pfbCase);
    fields.Setting("timeOfFire", &GenericGun::_timeOfFire, Range::AtLeast(0.0));
    fields.Setting("accuracy", &GenericGun::_accuracy, Range::AtLeast(0.0));
    // Every bullet of a burst is spawned in the same frame.
    fields.Setting("burstSize", &GenericGun::_burstSize, Range{1, 100});
    fields.State("timer", &GenericGun::_timer);
    fields.Operation("fire", &GenericGun::fire);
}

void GenericGun::fire() {
    if (_timer > 0.0f) return;

    for (int i = 0; i < _burstSize; ++i) {
        GameObject& bullet = Instantiate(_pfbBullet, {_muzzlePoint->Position(), _muzzlePoint->Rotation()});
        // A GenericBullet flies along its own right axis, so a turn about z changes its course; it
        // is made before the bullet is activated.
        TurnAboutOwnZ(bullet.GetTransform(), MeanOfTwoDraws({-_accuracy, _accuracy}));
        bullet.SetActive(true);
        Destroy(bullet, kBulletSeconds);
    }
    if (_pfbCase) ThrowCase(_pfbCase, *_caseDropPoint);
    ReplayMuzzleFlash(_muzzlePoint->GetGameObject());
    if (_acShot != nullptr) _asShot->PlayOneShot(_acShot);
    _timer = _timeOfFire;
}

void GenericGun::OnValidate() {
    if (!_muzzlePoint || !_pfbBullet) throw ContentError("a gun needs its muzzlePoint and its pfbBullet");
    if (_pfbCase && !_caseDropPoint) throw ContentError("a gun that throws cases needs its caseDropPoint");
    if (_acShot != nullptr && !_asShot) throw ContentError("a gun with a shot sound needs its asShot");
}

void GenericGun::Update() {
    // With a _timeOfFire of 0.5 and frames of 0.2 s the timer goes 0.3, 0.1, 0. A _timeOfFire of 0
    // holds it at 0, and every call shoots.
    _timer = Clamp(_timer - Time::Delta(), 0.0f, _timeOfFire);
}

}  // namespace game
