/*
 * Ties a character's health to its weapon: from Start to OnDestroy it listens for the death event,
 * and on death it drops the weapon and ends the ability to hold one. It also gives content a way
 * to keep a held gun firing, and body parts a way to bleed with the character's own effect.
 */
#include "game/characters/HumanoidEntity.h"

#include "engine/content/Fields.h"
#include "game/characters/Blood.h"
#include "game/weapons/GunBase.h"

namespace game {

void HumanoidEntity::Describe(Fields<HumanoidEntity>& fields) {
    fields.Base<CharacterEntity>();
    fields.Setting("health", &HumanoidEntity::_health);
    fields.Setting("heldWeaponManager", &HumanoidEntity::_heldWeaponManager);
    fields.Setting("bloodParticleID", &HumanoidEntity::_bloodParticleID);
    fields.Operation("ActivateUpdate", &HumanoidEntity::ActivateUpdate);
}

void HumanoidEntity::SpawnBlood(Transform& parent, const Vec3& position, const Quat& rotation) const {
    SpawnBloodEffect(*this, _bloodParticleID, position, rotation, parent);
}

void HumanoidEntity::ActivateUpdate() {
    WeaponBase* weapon = _heldWeaponManager ? _heldWeaponManager->CurrentWeapon() : nullptr;
    // Empty hands and weapons that are not guns are passed over.
    if (weapon != nullptr && weapon->As<GunBase>() != nullptr) weapon->ActivateUpdate();
}

void HumanoidEntity::OnValidate() {
    CharacterEntity::OnValidate();
    // Start subscribes to the health untested, so a missing one has to be caught here.
    if (!_health) throw ContentError("a humanoid needs its health");
    if (_bloodParticleID.empty()) throw ContentError("a humanoid needs its bloodParticleID");
}

void HumanoidEntity::Start() {
    CharacterEntity::Start();
    _health->OnDeathEvent.Add(this, &HumanoidEntity::OnDeath);
}

void HumanoidEntity::OnDestroy() {
    // Takes back the subscription made in Start. The health is tested because it may already be
    // gone during teardown.
    if (_health) _health->OnDeathEvent.Remove(this, &HumanoidEntity::OnDeath);
    CharacterEntity::OnDestroy();
}

void HumanoidEntity::OnDeath() {
    // A humanoid set up without a weapon manager has nothing to let go of.
    if (!_heldWeaponManager) return;
    _heldWeaponManager->DropWeapon(true);
    _heldWeaponManager->RemoveEquipability();
}

}  // namespace game
