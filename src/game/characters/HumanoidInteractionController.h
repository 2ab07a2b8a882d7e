#pragma once

#include "game/characters/CharacterInteractionController.h"

namespace game {

/// Item actions on a `HumanoidEntity`.
class HumanoidInteractionController : public CharacterInteractionController {};

}  // namespace game
