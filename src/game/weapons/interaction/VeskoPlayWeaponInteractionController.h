#pragma once

#include "game/core/Prelude.h"

namespace game {

/// Marks a weapon that fires ray bullets. It has no behaviour.
class VeskoPlayWeaponInteractionController : public Component {};

}  // namespace game
