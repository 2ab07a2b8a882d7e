/*
 * Switches the puppet between kinematic while in ghost mode and active otherwise. `Awake` must
 * have cached the controller before `SetGhostMode` runs.
 */
#include "game/characters/VevorarEntity.h"

namespace game {

void VevorarEntity::SetGhostMode(bool active) {
    CharacterEntity::SetGhostMode(active);
    _puppetController->GetPuppet().SetMode(active ? PuppetMode::Kinematic : PuppetMode::Active);
    // Getting up is barred as long as the puppet is held kinematic.
    _puppetController->GetPuppetBehavior().canGetUp = !active;
}

void VevorarEntity::OnValidate() {
    CharacterEntity::OnValidate();
    if (GetComponent<SoldierPuppetController>() == nullptr) {
        throw ContentError("a VevorarEntity needs a SoldierPuppetController beside it");
    }
}

void VevorarEntity::Awake() {
    CharacterEntity::Awake();
    _puppetController = GetComponent<SoldierPuppetController>();
}

}  // namespace game
