/*
 * Forwards the chicken's activation, and each update while it lasts, to the held weapon if that is
 * a `GunBase`. Other weapons and an empty beak are passed over silently.
 */
#include "game/characters/animals/ChickenEntityInteractionController.h"

#include "engine/content/Fields.h"
#include "game/weapons/GunBase.h"

namespace game {

void ChickenEntityInteractionController::Describe(Fields<ChickenEntityInteractionController>& fields) {
    fields.Base<AnimalEntityInteractionController>();
    fields.Setting("heldWeaponManager", &ChickenEntityInteractionController::_heldWeaponManager);
}

void ChickenEntityInteractionController::OnValidate() {
    AnimalEntityInteractionController::OnValidate();
    if (!_heldWeaponManager) throw ContentError("a chicken's controller needs its heldWeaponManager");
}

void ChickenEntityInteractionController::Activate() {
    if (WeaponBase* weapon = AutomaticWeapon()) weapon->OnActivate();
}

void ChickenEntityInteractionController::ActivateUpdate() {
    if (WeaponBase* weapon = AutomaticWeapon()) weapon->ActivateUpdate();
}

// Any other weapon would throw, and so break off the activation that also sets the chicken walking.
WeaponBase* ChickenEntityInteractionController::AutomaticWeapon() const {
    // The weapon is looked up afresh on each call, so nothing goes stale when the chicken's weapon
    // changes between `Activate` and `ActivateUpdate`. The null test must come before the cast,
    // which is called on the weapon itself.
    WeaponBase* weapon = _heldWeaponManager->CurrentWeapon();
    return weapon != nullptr ? weapon->As<GunBase>() : nullptr;
}

}  // namespace game
