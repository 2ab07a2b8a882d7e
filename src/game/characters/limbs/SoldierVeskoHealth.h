#pragma once

#include "game/characters/limbs/SoldierBodyHealth.h"
#include "game/health/VeskoPlayHealth.h"

namespace game {

/// The whole-body health of a soldier whose limbs are `SoldierPartHealthVesko`s.
class SoldierVeskoHealth : public SoldierBodyHealth<VeskoPlayHealth> {};

}  // namespace game
