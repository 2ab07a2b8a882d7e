#pragma once

#include "game/health/Health.h"

namespace game {

/// The `Health` of a humanoid character.
class CharacterHealth : public Health {};

}  // namespace game
