#pragma once

#include "engine/content/Template.h"
#include "game/core/Prelude.h"
#include "game/entities/SpawnableEntity.h"
#include "game/weapons/WeaponBase.h"

namespace game {

/// What the item bar spawns: a placeholder that turns into the soldier, and the weapon, of the side it lands on.
/// It is gone once that soldier is released, refused or destroyed.
class TeamPickerEntity : public SpawnableEntity {
public:
    static void Describe(Fields<TeamPickerEntity>& fields);

    void Init(const EntityServices& services, const SpawnOptions& options) override;
    SpawnableEntity* GetReference() override { return _spawnedEntity.Get(); }
    void SetGhostMode(bool active) override { _spawnedEntity->SetGhostMode(active); }

private:
    void OnValidate() override;
    // The placeholder has no ghost phase and no fit check of its own.
    void Awake() override {}
    void Start() override {}
    void LateUpdate() override;
    void OnDestroy() override;

    void CharacterReleased(bool success);

    TemplateOf<WeaponBase> _weaponToSpawnTeam1;  // a weapon is given only when both are set
    TemplateOf<WeaponBase> _weaponToSpawnTeam2;
    TemplateOf<SpawnableEntity> _team1GO;
    TemplateOf<SpawnableEntity> _team2GO;

    Ref<SpawnableEntity> _spawnedEntity;
    Ref<WeaponBase> _weaponSpawned;
    bool _picked = false;
};

}  // namespace game
