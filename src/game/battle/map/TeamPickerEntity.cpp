/*
 * Init spawns the soldier for the side on which the picker stands, adds a weapon if both are
 * configured, and waits for the soldier's release. CharacterReleased then hands the weapon over or
 * destroys it, and removes the picker. LateUpdate takes the same path as a failed release when the
 * soldier is gone.
 */
#include "game/battle/map/TeamPickerEntity.h"

#include <utility>

#include "engine/content/Fields.h"
#include "game/battle/map/MapManager.h"
#include "game/weapons/HeldWeaponManager.h"

namespace game {

void TeamPickerEntity::Describe(Fields<TeamPickerEntity>& fields) {
    fields.Base<SpawnableEntity>();
    fields.Setting("weaponToSpawnTeam1", &TeamPickerEntity::_weaponToSpawnTeam1);
    fields.Setting("weaponToSpawnTeam2", &TeamPickerEntity::_weaponToSpawnTeam2);
    fields.Setting("team1GO", &TeamPickerEntity::_team1GO);
    fields.Setting("team2GO", &TeamPickerEntity::_team2GO);
}

void TeamPickerEntity::OnValidate() {
    SpawnableEntity::OnValidate();
    if (!_team1GO || !_team2GO) throw ContentError("a team picker needs a soldier for each side");
}

void TeamPickerEntity::Init(const EntityServices& services, const SpawnOptions& options) {
    const Placement here{.position = GetTransform().Position()};
    const bool left = MapManager::Instance->IsLeftSideOfDivider(*here.position);
    // On the right the soldier is flipped whatever the options say; on the left only when they ask
    // for it.
    const bool flip = !left || options.flipOnSpawn;
    // Before Init there is no soldier either; without this flag LateUpdate would take that for a
    // destroyed one and remove the picker.
    _picked = true;

    _spawnedEntity = Instantiate(left ? _team1GO : _team2GO, here);
    _spawnedEntity->GetGameObject().SetName(Name());
    _spawnedEntity->Init(services, {.flipOnSpawn = flip});
    _spawnedEntity->EntityReleasedEvent.Add(this, &TeamPickerEntity::CharacterReleased);

    if (!_weaponToSpawnTeam1 || !_weaponToSpawnTeam2) return;
    _weaponSpawned = Instantiate(left ? _weaponToSpawnTeam1 : _weaponToSpawnTeam2, here);
    _weaponSpawned->Init(services, {.flipOnSpawn = flip, .overrideCanFit = true});
}

// A soldier that is destroyed before its release never tells.
void TeamPickerEntity::LateUpdate() {
    if (_picked && (!_spawnedEntity || _spawnedEntity->GetGameObject().IsDoomed())) CharacterReleased(false);
}

void TeamPickerEntity::CharacterReleased(bool success) {
    auto* slot = _spawnedEntity ? _spawnedEntity->GetComponent<HeldWeaponManager>() : nullptr;
    // The field is emptied before the weapon is dealt with, so a second call finds nothing to
    // equip or destroy again.
    if (WeaponBase* weapon = std::exchange(_weaponSpawned, nullptr).Get()) {
        if (success && slot != nullptr) {
            slot->EquipWeapon(*weapon);
        } else {
            Destroy(weapon->GetGameObject());
        }
    }
    // Runs with or without a weapon, and after the hand-over so that EquipWeapon meets the slot
    // unchanged.
    if (slot != nullptr) slot->RemoveEquipability();
    Destroy(GetGameObject());
}

void TeamPickerEntity::OnDestroy() {
    // A released soldier outlives the picker, so the handler is taken off it here.
    if (_spawnedEntity) _spawnedEntity->EntityReleasedEvent.Remove(this, &TeamPickerEntity::CharacterReleased);
    SpawnableEntity::OnDestroy();
}

}  // namespace game
