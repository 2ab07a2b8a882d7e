#pragma once

#include "game/characters/limbs/SoldierBodyHealth.h"
#include "game/health/Health.h"

namespace game {

/// The whole-body health of a soldier whose limbs are `SoldierPartHealth`s.
class SoldierHealth : public SoldierBodyHealth<Health> {};

}  // namespace game
