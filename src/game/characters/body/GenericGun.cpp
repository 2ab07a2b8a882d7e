#include "game/characters/body/GenericGun.h"

#include "engine/content/Fields.h"
#include "engine/physics3d/Rigidbody.h"
#include "game/characters/body/MeanOfTwoDraws.h"

namespace game {
namespace {

constexpr float kBulletSeconds = 3.0f;
constexpr float kCaseSeconds = 6.0f;
constexpr float kCaseSpread = 5.0f;
const Vec2 kCaseImpulse{0.003f, 0.005f};

/// A short-lived copy of `source` at `from`, turned by up to `spread` degrees either way.
GameObject& Emit(const TemplateOf<>& source, const Transform& from, float spread, float seconds) {
    const Quat rotation = from.Rotation() * AngleAxis(MeanOfTwoDraws({-spread, spread}), kForward);
    GameObject& copy = Instantiate(source, {.position = from.Position(), .rotation = rotation});
    copy.SetActive(true);
    Destroy(copy, seconds);
    return copy;
}

}  // namespace

void GenericGun::Describe(Fields<GenericGun>& fields) {
    fields.Setting("asShot", &GenericGun::_asShot);
    fields.Setting("acShot", &GenericGun::_acShot);
    fields.Setting("muzzlePoint", &GenericGun::_muzzlePoint);
    fields.Setting("caseDropPoint", &GenericGun::_caseDropPoint);
    fields.Setting("pfbBullet", &GenericGun::_pfbBullet);
    fields.Setting("pfbCase", &GenericGun::_pfbCase);
    fields.Setting("timeOfFire", &GenericGun::_timeOfFire);
    fields.Setting("accuracy", &GenericGun::_accuracy);
    fields.Setting("burstSize", &GenericGun::_burstSize);
    fields.State("timer", &GenericGun::_timer);
    fields.Operation("fire", &GenericGun::fire);
}

void GenericGun::fire() {
    if (_timer > 0.0f) return;

    for (int i = 0; i < _burstSize; ++i) Emit(_pfbBullet, *_muzzlePoint, _accuracy, kBulletSeconds);
    if (_pfbCase) {
        auto& shell = Emit(_pfbCase, *_caseDropPoint, kCaseSpread, kCaseSeconds).RequireComponent<Rigidbody>();
        shell.AddRelativeForce(kUp * Random::Range(kCaseImpulse), ForceMode::Impulse);
    }
    _muzzlePoint->GetGameObject().SetActive(false);
    _muzzlePoint->GetGameObject().SetActive(true);
    if (_acShot != nullptr) _asShot->PlayOneShot(_acShot);
    _timer = _timeOfFire;
}

void GenericGun::Update() {
    _timer = Clamp(_timer - Time::Delta(), 0.0f, _timeOfFire);
}

}  // namespace game
