#pragma once

#include "game/entities/SpawnableEntity.h"

namespace game {

/// Base of the humanoids and of the `VevorarEntity` characters.
class CharacterEntity : public SpawnableEntity {
public:
    bool IsFlesh() const override { return true; }

protected:
    CharacterEntity() = default;
};

}  // namespace game
