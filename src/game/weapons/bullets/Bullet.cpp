/*
 * Moves a bullet by sweeping its capsule over each physics step and stopping it at the first hit
 * that counts. Fly asks Counts about the hits in turn, and the question has a side effect:
 * CountsOnSurface calls Collided, which deals the damage, pushes the body and ends the flight. A
 * subclass changes what a hit does by overriding Collided.
 */
#include "game/weapons/bullets/Bullet.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/physics3d/Physics3D.h"
#include "game/health/Health.h"

namespace game {

void Bullet::Describe(Fields<Bullet>& fields) {
    fields.Base<BulletBase>();
    fields.Setting("bulletPushExclusionMask", &Bullet::_bulletPushExclusionMask);
    fields.State("damageDelt", &Bullet::_damageDelt);
}

void Bullet::Collided(const RaycastHit& hit, Health* healthOfObject) {
    if (healthOfObject != nullptr) healthOfObject->DamageFromBullet(_damageDelt, hit.point, *this, *hit.collider);

    if (hit.rigidbody && !_bulletPushExclusionMask.Contains(hit.collider->Layer())) {
        const float speed = _bulletData->BulletSpeed();
        // A mass of 0.1 at a speed of 20 gives 0.5 * 0.1 * 400 = 20; twice the speed pushes four
        // times as hard.
        const float impulse = 0.5f * _bulletData->BulletImaginaryPushMass() * speed * speed;
        hit.rigidbody->AddForceAtPosition(Normalized(_vel) * impulse, hit.point, ForceMode::Impulse);
    }
    _dead = true;
    Destroy(GetGameObject());
}

void Bullet::Start() {
    // Taken once, so turning the object later doesn't bend its course.
    _transformRight = GetTransform().Right();
}

void Bullet::Fly() {
    _vel = _transformRight * (_bulletData->BulletSpeed() * Time::StepLength());
    const auto hits =
        Physics3D::CapsuleCastAll(Rear(), Front(), _capsule->Radius(), _vel, glm::length(_vel), _hittableLayers);
    const auto stop = std::ranges::find_if(hits, [this](const RaycastHit& hit) { return Counts(hit); });
    const Vec3 way = stop != hits.end() ? Normalized(_vel) * stop->distance : _vel;
    GetTransform().SetPosition(GetTransform().Position() + way);
}

bool Bullet::Counts(const RaycastHit& hit) {
    if (hit.collider->IsTrigger()) return false;
    if (!IsNearZero(hit.point)) return CountsOnSurface(hit);

    // The sweep began inside that collider and has no point of impact, so a ray looks for one.
    return std::ranges::any_of(
        Physics3D::RaycastAll(Rear(), _vel, glm::length(_vel), _hittableLayers),
        [this](const RaycastHit& rayHit) { return !rayHit.collider->IsTrigger() && CountsOnSurface(rayHit); });
}

bool Bullet::CountsOnSurface(const RaycastHit& hit) {
    auto* health = hit.collider->GetComponentInParent<Health>();
    // A health that isn't collidable lets the bullet through, while a collider without a health
    // stops it.
    if (health != nullptr && !health->IsCollidable()) return false;
    Collided(hit, health);
    return true;
}

}  // namespace game
