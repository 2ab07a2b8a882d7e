#pragma once

#include "game/characters/ComboFighter.h"
#include "game/characters/animals/AnimalController.h"

namespace game {

/// The T-rex stands where it was put, and bites in combos when told to.
class TRexController : public ComboFighter<AnimalController> {};

}  // namespace game
