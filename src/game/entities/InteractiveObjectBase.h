#pragma once

#include "game/entities/SpawnableEntity.h"

namespace game {

/// Base for entities that are things rather than characters.
class InteractiveObjectBase : public SpawnableEntity {
protected:
    InteractiveObjectBase() = default;
};

}  // namespace game
