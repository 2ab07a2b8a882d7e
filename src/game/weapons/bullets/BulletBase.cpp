/*
 * Runs the life of a projectile: it neither moves nor ages until Setup has supplied the bullet
 * data, nor once _dead is set. FixedUpdate hands each physics step to the subclass's Fly, while
 * Update adds up frame time and removes a bullet that has flown too long.
 */
#include "game/weapons/bullets/BulletBase.h"

#include "engine/content/Fields.h"
#include "game/effects/IParticlesManager.h"
#include "game/entities/SpawnableEntity.h"

namespace game {

void BulletBase::Describe(Fields<BulletBase>& fields) {
    fields.State("timeAlive", &BulletBase::_timeAlive);
}

void BulletBase::Setup(const BulletDataSO& bulletData, float damageDelt, LayerMask hittableLayers,
                       IParticlesManager* particlesManager, SpawnableEntity* shooter) {
    // Only the address is kept, so the data must outlive the bullet.
    _bulletData = &bulletData;
    SetDamage(damageDelt);
    _hittableLayers = hittableLayers;
    _particlesManager = particlesManager;
    _shooter = shooter;
}

void BulletBase::OnValidate() {
    _capsule = GetComponent<CapsuleCollider>();
    if (!_capsule) throw ContentError("a bullet needs a CapsuleCollider");
}

void BulletBase::FixedUpdate() {
    if (IsFlying()) Fly();
}

void BulletBase::Update() {
    if (!IsFlying()) return;
    if (_timeAlive >= _bulletData->DespawnTime()) Destroy(GetGameObject());
    _timeAlive += Time::Delta();
}

Vec3 BulletBase::Tip(float side) const {
    // A height of 2 puts the tips 1 to either side of the centre, before the transform applies.
    return GetTransform().TransformPoint(_capsule->Center() + kRight * (side * _capsule->Height() / 2.0f));
}

}  // namespace game
