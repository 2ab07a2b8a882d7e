#pragma once

#include "game/characters/animals/AnimalEntityInteractionController.h"

namespace game {

/// Item actions on an octopus, which are those of any animal.
class OctopusEntityInteractionController : public AnimalEntityInteractionController {};

}  // namespace game
