/*
 * Flies a bullet that looks ahead with rays from its rear tip instead of sweeping its capsule. Fly
 * moves it and calls CastRay, which takes the first hit that Stops accepts and passes it to
 * HandleRealHit for the effects, the damage and the push. Subclasses replace HandleRealHit or
 * Vanish and reuse the helpers.
 */
#include "game/weapons/bullets/VeskoPlayBullet.h"

#include <algorithm>
#include <utility>

#include "engine/base/Random.h"
#include "engine/content/Fields.h"
#include "engine/physics3d/Physics3D.h"
#include "game/effects/IParticlesManager.h"
#include "game/entities/SpawnableEntity.h"
#include "game/health/VeskoPlayHealth.h"
#include "game/weapons/explosions/VeskoExplosion.h"
#include "game/weapons/hits/IBodyPart.h"
#include "game/weapons/hits/ISoldierLimb.h"

namespace game {
namespace {

constexpr float kDamageVariation = 0.1f;

}  // namespace

void VeskoPlayBullet::Describe(Fields<VeskoPlayBullet>& fields) {
    fields.Base<BulletBase>();
    fields.Setting("ricParticleID", &VeskoPlayBullet::_ricParticleID);
    fields.Setting("useBulletDirAsRic", &VeskoPlayBullet::_useBulletDirAsRic);
    fields.Setting("destroyOnCollide", &VeskoPlayBullet::_destroyOnCollide);
    fields.State("damageOutput", &VeskoPlayBullet::_damageOutput);
}

void VeskoPlayBullet::HandleRealHit(const RaycastHit& hit) {
    // Flesh shows its own blood in place of a ricochet.
    if (auto* part = hit.collider->GetComponent<IBodyPart>()) {
        part->BodyPartHitByBullet(hit);
    } else if (hit.collider->GetComponentInParent<ISoldierLimb>() == nullptr) {
        Ricochet(hit);
    }
    // Stops doesn't ask about health, so a health that can't be hurt now still halts the bullet
    // and is pushed.
    if (auto* health = VulnerableHealth(hit)) health->DamageFromBullet(DrawDamage(), hit.point, *this, *hit.collider);
    SetOffAndPush(hit);
}

void VeskoPlayBullet::Vanish() {
    Destroy(GetGameObject());
}

void VeskoPlayBullet::Ricochet(const RaycastHit& hit) const {
    if (_ricParticleID.empty() || !_particlesManager) return;
    const Vec3 direction = _useBulletDirAsRic ? -GetTransform().Right() : hit.normal;
    // Only the XY part of the direction counts, which keeps the sparks in the plane of play.
    _particlesManager->SpawnParticles(_ricParticleID, hit.point, LookRotation(WithZ(XY(direction))));
}

VeskoPlayHealth* VeskoPlayBullet::VulnerableHealth(const RaycastHit& hit) {
    auto* health = hit.collider->GetComponentInParent<VeskoPlayHealth>();
    return health != nullptr && health->CanCollide() ? health : nullptr;
}

float VeskoPlayBullet::DrawDamage() const {
    const float variation = _damageOutput * kDamageVariation;
    // A nominal 20 gives 18 to 22, drawn anew at each call.
    return Random::Range(_damageOutput - variation, _damageOutput + variation);
}

void VeskoPlayBullet::SetOffAndPush(const RaycastHit& hit) const {
    VeskoExplosion::DetonateIfSensitive(hit.collider->GetGameObject());
    if (!hit.rigidbody) return;
    // The impulse is the speed itself: the imaginary push mass plays no part here.
    hit.rigidbody->AddForceAtPosition(GetTransform().Right() * _bulletData->BulletSpeed(), hit.point,
                                      ForceMode::Impulse);
}

void VeskoPlayBullet::Fly() {
    _vel = GetTransform().Right() * (_bulletData->BulletSpeed() * Time::StepLength());

    // Each step's ray starts where that step ends, which would leave the stretch in front of the muzzle untested.
    if (!std::exchange(_leftMuzzle, true)) CastRay(glm::length(_vel));
    if (_dead) return;

    GetTransform().SetPosition(GetTransform().Position() + _vel);
    // The ray spans the bullet and one more step. With a bullet 0.5 long and a step of 1, the
    // first move takes the rear to 1 and the ray tests 1 to 2.5; the next tests 2 to 3.5, so no
    // gap is left.
    CastRay(glm::distance(Rear(), Front()) + glm::length(_vel));
}

void VeskoPlayBullet::CastRay(float length) {
    const auto hits = Physics3D::RaycastAll(Rear(), _vel, length, _hittableLayers);
    const auto hit = std::ranges::find_if(hits, [this](const RaycastHit& candidate) { return Stops(candidate); });
    if (hit == hits.end()) return;

    // A bullet that isn't destroyed on collision flies on, and later rays may hit again.
    _dead = _destroyOnCollide;
    // The handlers below still use this object, so Vanish must not remove it on the spot.
    if (_dead) Vanish();
    HandleRealHit(*hit);
}

bool VeskoPlayBullet::Stops(const RaycastHit& hit) const {
    if (hit.collider->IsTrigger()) return false;
    // A collider without an entity gives null, which differs from a set shooter and so stops the
    // bullet.
    return !_shooter || _shooter != hit.collider->GetComponentInParent<SpawnableEntity>();
}

}  // namespace game
