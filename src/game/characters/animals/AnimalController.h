#pragma once

#include "game/core/Prelude.h"

namespace game {

/// Base of what drives an animal: one rigid body with an animated model, moved by forces.
class AnimalController : public Component {};

}  // namespace game
