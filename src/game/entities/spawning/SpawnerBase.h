/*
 * Offers the public spawn calls and routes both through protected virtual steps, which a derived
 * spawner can replace. Unless overridden, the default spawn ends in SpawnInternal as well, so a
 * change there affects both.
 */
#pragma once

#include "game/entities/spawning/ISpawner.h"

namespace game {

/// A scene's spawner.
class SpawnerBase : public Component, public ISpawner {
public:
    static void Describe(Fields<SpawnerBase>& fields);

    SpawnableEntity& SpawnDefault(const SpawnParameters& spawnParameters) override {
        return SpawnDefaultInternal(spawnParameters);
    }

    SpawnableEntity& Spawn(const TemplateOf<SpawnableEntity>& source, const SpawnParameters& spawnParameters) override {
        return SpawnInternal(source, spawnParameters);
    }

protected:
    virtual SpawnableEntity& SpawnInternal(const TemplateOf<SpawnableEntity>& source,
                                           const SpawnParameters& spawnParameters);
    // Uses the template set in content; parent and position still come from the caller.
    virtual SpawnableEntity& SpawnDefaultInternal(const SpawnParameters& spawnParameters) {
        return SpawnInternal(_defaultTemplate, spawnParameters);
    }

private:
    // Drops the remaining listeners together with the spawner.
    void OnDestroy() override { OnSpawn.Clear(); }

    TemplateOf<SpawnableEntity> _defaultTemplate;
    Ref<Transform> _defaultObjectsContainer;
};

}  // namespace game
