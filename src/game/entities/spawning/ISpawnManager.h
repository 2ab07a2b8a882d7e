#pragma once

#include <string>

#include "game/entities/spawning/ISpawner.h"

namespace game {

/// Decides what is spawned in a scene. A spawn that is refused or fails gives null.
class ISpawnManager : public Object {
public:
    virtual SpawnableEntity* SpawnEntity(const TemplateOf<SpawnableEntity>& objToSpawn,
                                         const SpawnParameters& parameters) = 0;
    virtual SpawnableEntity* SpawnEntityWithID(const std::string& entityId, const Vec3& spawnPos, bool frozenByDefault,
                                               bool invincible) = 0;
    /// Removes what the latest tap spawned; a second undo does nothing.
    virtual void UndoSpawn() = 0;
};

}  // namespace game
