#pragma once

#include "game/characters/limbs/DisablePunchLimbs.h"
#include "game/characters/limbs/SoldierVeskoHealth.h"

namespace game {

/// Keeps a soldier with a `SoldierVeskoHealth` from punching with an arm that it has lost.
class SoldierVeskoDisablePunchLimbs : public DisablePunchLimbs<SoldierVeskoHealth> {};

}  // namespace game
