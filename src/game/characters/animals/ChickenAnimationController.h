#pragma once

#include "game/characters/animals/AnimalAnimationController.h"

namespace game {

/// The chicken's clips: it only idles and walks.
class ChickenAnimationController : public AnimalAnimationController {};

}  // namespace game
