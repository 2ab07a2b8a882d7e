#pragma once

#include "game/weapons/data/WeaponDataSO.h"

namespace game {

/// The settings of a hand weapon or a shield.
class MeleeDataSO : public WeaponDataSO {};

}  // namespace game
