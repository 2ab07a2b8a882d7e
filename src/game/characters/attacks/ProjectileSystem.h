#pragma once

#include "game/characters/attacks/AttackVolumes.h"

namespace game {

class BulletDataSO;
class SpawnableEntity;

/// One volley: a projectile from each spawn point.
struct BulletSystemSpawnData {
    static void Describe(Fields<BulletSystemSpawnData>& fields);

    const BulletDataSO* BulletData = nullptr;
    float BulletDamage = 10.0f;
    Ref<Transform> OverloadDirection;  // when set, all fly along its right axis instead of their spawn point's
    std::vector<Ref<Transform>> SpawnTransforms;
    LayerMask HitLayers;
};

/// Fires ray bullets from points on a character. They never hit that character.
class ProjectileSystem : public Component {
public:
    static void Describe(Fields<ProjectileSystem>& fields);

    /// The volley stops at a spawn point that no longer belongs to the character.
    void SpawnProjectile(const std::string& attackID) const;

private:
    void OnValidate() override;

    Ref<SpawnableEntity> _entity;
    AttackTable<BulletSystemSpawnData> _bulletSpawnDataDict;
};

}  // namespace game
