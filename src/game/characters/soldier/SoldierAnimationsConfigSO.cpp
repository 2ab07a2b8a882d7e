/*
 * Finds the clip set for a weapon type in a map that content fills. The lookup uses `find`, so
 * asking for an unlisted type leaves the map unchanged.
 */
#include "game/characters/soldier/SoldierAnimationsConfigSO.h"

#include "engine/content/Fields.h"

namespace game {

void SoldierAnimationsConfigSO::Describe(Fields<SoldierAnimationsConfigSO>& fields) {
    fields.Setting("animationsDict", &SoldierAnimationsConfigSO::_animationsDict);
}

const SoldierAnimationsSO* SoldierAnimationsConfigSO::GetAnimationsForWeapon(WeaponType weaponType) const {
    const auto found = _animationsDict.find(weaponType);
    return found != _animationsDict.end() ? found->second : nullptr;
}

}  // namespace game
