#pragma once

#include <map>

#include "engine/content/Asset.h"
#include "game/characters/soldier/SoldierAnimationsSO.h"
#include "game/core/Prelude.h"
#include "game/weapons/data/WeaponType.h"

namespace game {

/// A soldier's clip set for each type of weapon.
class SoldierAnimationsConfigSO : public Asset {
public:
    static void Describe(Fields<SoldierAnimationsConfigSO>& fields);

    /// Null for a type without clips.
    const SoldierAnimationsSO* GetAnimationsForWeapon(WeaponType weaponType) const;

private:
    std::map<WeaponType, const SoldierAnimationsSO*> _animationsDict;
};

}  // namespace game
