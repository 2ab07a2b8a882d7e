#pragma once

#include "game/characters/ComboFighter.h"

namespace game {

/// Lets a `VevorarEntity` idle, and attack in combos when told to.
class VevorarController : public ComboFighter<Component> {};

}  // namespace game
