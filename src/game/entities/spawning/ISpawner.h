#pragma once

#include "engine/content/Template.h"
#include "game/entities/SpawnableEntity.h"

namespace game {

/// Where one new entity goes.
struct SpawnParameters {
    Ref<Transform> Parent{};  // unset for the spawner's own container
    Vec3 Position{};
};

/// Makes entities and announces them. Initialising them is left to the caller.
class ISpawner {
public:
    virtual SpawnableEntity& SpawnDefault(const SpawnParameters& spawnParameters) = 0;
    virtual SpawnableEntity& Spawn(const TemplateOf<SpawnableEntity>& source,
                                   const SpawnParameters& spawnParameters) = 0;

    Event<SpawnableEntity&> OnSpawn;

protected:
    ~ISpawner() = default;
};

}  // namespace game
