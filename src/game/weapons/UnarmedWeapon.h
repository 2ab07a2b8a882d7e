#pragma once

#include "game/core/Prelude.h"

namespace game {

/// Marks a character that fights with its fists while its weapon slot is empty.
class UnarmedWeapon : public Component {};

}  // namespace game
