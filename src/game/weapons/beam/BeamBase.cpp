/*
 * Fires a beam as a routine: each frame of a shot casts a 2D ray, cuts the drawn line at the hit
 * and kills a collidable Health there. TryUse starts Shoot, which goes on to CoolDown unless the
 * shot is cancelled. The cancellation source exists just while a shot runs, and _coolingDown
 * blocks the next shot after it.
 */
#include "game/weapons/beam/BeamBase.h"

#include "engine/async/Routines.h"
#include "engine/content/Fields.h"
#include "engine/physics2d/Physics2D.h"
#include "game/health/Health.h"

namespace game {

void BeamWeaponData::Describe(Fields<BeamWeaponData>& fields) {
    fields.Setting("cooldown", &BeamWeaponData::cooldown, Range::AtLeast(0.0));
    fields.Setting("emissionDuration", &BeamWeaponData::emissionDuration, Range::AtLeast(0.0));
}

void BeamBase::Describe(Fields<BeamBase>& fields) {
    fields.Setting("beamData", &BeamBase::_beamData);
    fields.Setting("beamRenderer", &BeamBase::_beamRenderer);
    fields.State("isShooting", &BeamBase::IsShooting);
}

void BeamBase::OnValidate() {
    if (!_beamRenderer) throw ContentError("a beam needs its beamRenderer");
}

void BeamBase::Awake() {
    // CastRay overwrites point 1, so the full-length end has to be kept before the first shot.
    _startBeamEndPoint = _beamRenderer->GetPosition(1);
}

void BeamBase::TryUse() {
    if (CanUse() && !IsShooting()) StartRoutine(*this, Shoot());
}

// The line goes out here and not when the routine ends, which may be after the next shot has begun.
void BeamBase::StopShootImmediately() {
    if (_shootingCancellation) _shootingCancellation->Cancel();
    _shootingCancellation.reset();
    if (_beamRenderer) _beamRenderer->SetEnabled(false);
}

Task<> BeamBase::Shoot() {
    const CancellationToken token = _shootingCancellation.emplace().Token();
    _beamRenderer->SetEnabled(true);
    float elapsed = 0.0f;
    // Tested before each cast, so even a duration of 0 casts once; 0.05 s at 0.02 s a frame casts
    // three times, at 0, 0.02 and 0.04.
    while (elapsed <= _beamData.emissionDuration) {
        CastRay();
        co_await NextFrame(token);
        elapsed += Time::Delta();
    }
    StopShootImmediately();
    co_await CoolDown();
}

Task<> BeamBase::CoolDown() {
    _coolingDown = true;
    co_await Delay(_beamData.cooldown);
    // Cleared before the event, so that a listener may call TryUse at once.
    _coolingDown = false;
    OnCooldownComplete.Raise();
}

void BeamBase::CastRay() {
    const Transform& line = _beamRenderer->GetTransform();
    const Vec3 muzzle = line.TransformPoint(_beamRenderer->GetPosition(0));
    // Aimed at the full-length end: a line that was cut off right at the muzzle has no direction left.
    const Vec2 direction = XY(Normalized(line.TransformPoint(_startBeamEndPoint) - muzzle));
    const auto hit = Physics2D::Raycast(XY(muzzle), direction, kReach, _hittableLayers);
    if (!hit) {
        _beamRenderer->SetPosition(1, _startBeamEndPoint);
        return;
    }
    _beamRenderer->SetPosition(1, line.InverseTransformPoint(WithZ(hit->point)));
    auto* health = hit->collider->GetComponentInParent<Health>();
    if (health != nullptr && health->CanCollide()) health->Kill(DamageType::Regular);
}

}  // namespace game
