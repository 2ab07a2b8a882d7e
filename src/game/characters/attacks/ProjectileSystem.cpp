/*
 * Fires a volley by looking up the attack id and creating one bullet at each spawn point in the
 * order of the list. OnValidate makes sure of the entity and the bullet data beforehand, which is
 * why SpawnProjectile uses both without a check. The system holds no state of its own between
 * volleys.
 */
#include "game/characters/attacks/ProjectileSystem.h"

#include "engine/content/Fields.h"
#include "game/entities/SpawnableEntity.h"
#include "game/weapons/bullets/VeskoPlayBullet.h"

namespace game {

void BulletSystemSpawnData::Describe(Fields<BulletSystemSpawnData>& fields) {
    fields.Setting("bulletData", &BulletSystemSpawnData::BulletData);
    fields.Setting("bulletDamage", &BulletSystemSpawnData::BulletDamage, Range::AtLeast(0.0));
    fields.Setting("overloadDirection", &BulletSystemSpawnData::OverloadDirection);
    fields.Setting("spawnTransforms", &BulletSystemSpawnData::SpawnTransforms);
    fields.Setting("hitLayers", &BulletSystemSpawnData::HitLayers);
}

void ProjectileSystem::Describe(Fields<ProjectileSystem>& fields) {
    fields.Setting("entity", &ProjectileSystem::_entity);
    fields.Setting("bulletSpawnDataDict", &ProjectileSystem::_bulletSpawnDataDict);
    fields.Operation("SpawnProjectile", &ProjectileSystem::SpawnProjectile);
}

void ProjectileSystem::SpawnProjectile(const std::string& attackID) const {
    const BulletSystemSpawnData* volley = FindAttack(_bulletSpawnDataDict, attackID);
    if (volley == nullptr) return;

    for (const Ref<Transform>& point : volley->SpawnTransforms) {
        // This leaves the whole volley, not just the point: if the second of three points is lost,
        // the first bullet flies and the third is not fired.
        if (!point || _entity != point->GetGameObject().GetComponentInParent<SpawnableEntity>()) return;

        // The override replaces the rotation alone; the bullet still starts at its own spawn
        // point.
        const Quat rotation = (volley->OverloadDirection ? volley->OverloadDirection : point)->Rotation();
        BulletBase& bullet = Instantiate(volley->BulletData->BulletTemplate(), {point->Position(), rotation});
        // The bullets of a volley share one template, so the wrong type at one point would be
        // wrong at the next as well.
        if (bullet.As<VeskoPlayBullet>() == nullptr) {
            Destroy(bullet.GetGameObject());  // a shot that cannot be set up is not left lying about
            return;
        }
        bullet.Setup(*volley->BulletData, volley->BulletDamage, volley->HitLayers, _entity->GetParticlesManager(),
                     _entity.Get());
    }
}

void ProjectileSystem::OnValidate() {
    if (!_entity) throw ContentError("a projectile system needs the entity that it fires for");
    for (const auto& [id, volley] : _bulletSpawnDataDict) {
        if (volley.BulletData == nullptr) throw ContentError("the attack " + id + " needs bulletData");
    }
}

}  // namespace game
