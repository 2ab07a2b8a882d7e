/*
 * Keeps track of who holds a weapon and whether it may be equipped again, and announces both ends
 * of a hold. Equip sets the holder and UnEquip clears it. A weapon destroyed while held unequips
 * itself and then raises LostEvent, which lets the slot empty itself. Derived weapons supply the
 * use methods and call the lifecycle methods here from their own overrides.
 */
#include "game/weapons/WeaponBase.h"

#include "engine/content/Fields.h"
#include "engine/physics3d/Collider.h"
#include "game/weapons/interaction/WeaponInteractionController.h"

namespace game {

void WeaponBase::Describe(Fields<WeaponBase>& fields) {
    fields.Base<SpawnableEntity>();
    fields.Setting("keepNormalGhostMode", &WeaponBase::_keepNormalGhostMode);
    fields.Setting("weaponData", &WeaponBase::_weaponData);
    fields.Setting("pivotPoint", &WeaponBase::_pivotPoint);
    fields.Setting("hittableLayers", &WeaponBase::_hittableLayers);
    fields.Setting("equippedEvent", &WeaponBase::_equippedEvent);
    fields.Setting("unequipEvent", &WeaponBase::_unequipEvent);
    fields.State("holder", &WeaponBase::_holder);
    fields.State("equippable", &WeaponBase::_equippable);
    fields.Operation("OnActivate", &WeaponBase::OnActivate);
    fields.Operation("ActivateUpdate", &WeaponBase::ActivateUpdate);
    fields.Operation("TryUse", &WeaponBase::TryUse);
}

void WeaponBase::Equip(SpawnableEntity& entity) {
    // Set before the event, so that its listeners can already read Holder().
    _holder = entity;
    _equippedEvent.Raise();
}

void WeaponBase::UnEquip(bool stillEquippable) {
    _holder = nullptr;
    _unequipEvent.Raise();
    _equippable = stillEquippable;
}

WeaponType WeaponBase::GetWeaponType() const {
    return _weaponData != nullptr ? _weaponData->Type() : WeaponType::None;
}

void WeaponBase::SetGhostMode(bool active) {
    // With the flag off, which is the default, the call is swallowed and the entity's ghost mode
    // stays as it was.
    if (_keepNormalGhostMode) SpawnableEntity::SetGhostMode(active);
}

void WeaponBase::OnActivate() {
    throw NotImplemented("OnActivate method is not implemented for this type.");
}

void WeaponBase::ActivateUpdate() {
    throw NotImplemented("ActivateUpdate method is not implemented for this type.");
}

// Only a weapon that the player can hand over is ever put into a character's hand.
void WeaponBase::OnValidate() {
    SpawnableEntity::OnValidate();
    // PivotPoint() dereferences _pivotPoint unchecked, so a missing grip has to be caught here,
    // before anyone equips the weapon.
    if (!_pivotPoint && GetComponent<WeaponInteractionController>() != nullptr) {
        throw ContentError("a weapon that characters can pick up needs its pivotPoint");
    }
}

void WeaponBase::Awake() {
    SpawnableEntity::Awake();
    if (!_collider) _collider = GetComponent<Collider>();
}

void WeaponBase::OnDestroy() {
    // A weapon that was dropped earlier has no holder and goes without a LostEvent.
    if (_holder) {
        UnEquip(true);
        LostEvent.Raise();
    }
    // Cleared only after UnEquip, so that its listeners still hear of this last release.
    _equippedEvent.Clear();
    _unequipEvent.Clear();
    SpawnableEntity::OnDestroy();
}

}  // namespace game
