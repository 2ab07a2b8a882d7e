#pragma once

#include "engine/inject/Contracts.h"
#include "game/entities/spawning/ISpawnManager.h"
#include "game/sandbox/ItemPlaces.h"

namespace game {

/// Fills a sandbox with items when it starts. They go through the spawn manager, so they get the scene's services
/// and count toward its population like anything that the player places.
class PreparedSet : public Component, public Injectable {
public:
    static void Describe(Fields<PreparedSet>& fields);

    void Inject(Container& container) override;

private:
    void Start() override;

    ItemPlaces _items;  // relative to this object
    Ref<ISpawnManager> _spawnManager;
};

}  // namespace game
