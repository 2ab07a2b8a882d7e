#pragma once

#include "game/entities/SpawnableEntity.h"

namespace game {

/// Base of the soldiers.
class CharacterBase : public SpawnableEntity {
protected:
    CharacterBase() = default;
};

}  // namespace game
