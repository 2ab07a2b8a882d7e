#pragma once

#include "game/characters/animals/AnimalEntityInteractionController.h"
#include "game/weapons/HeldWeaponManager.h"

namespace game {

/// An activated chicken also works the weapon in its beak.
class ChickenEntityInteractionController : public AnimalEntityInteractionController {
public:
    static void Describe(Fields<ChickenEntityInteractionController>& fields);

private:
    void OnValidate() override;
    void Activate() override;
    void ActivateUpdate() override;

    /// Null unless the chicken holds a weapon that works by itself.
    WeaponBase* AutomaticWeapon() const;

    Ref<HeldWeaponManager> _heldWeaponManager;
};

}  // namespace game
