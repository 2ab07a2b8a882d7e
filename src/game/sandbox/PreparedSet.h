#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/inject/Contracts.h"
#include "game/entities/spawning/ISpawnManager.h"

namespace game {

/// Fills a sandbox with items when it starts. They go through the spawn manager, so they get the scene's services
/// and count toward its population like anything that the player places.
class PreparedSet : public Component, public Injectable {
public:
    static void Describe(Fields<PreparedSet>& fields);

    void Inject(Container& container) override;

private:
    void Start() override;

    std::vector<std::pair<std::string, std::vector<Vec2>>> _items;  // places, relative to this object, by item id
    Ref<ISpawnManager> _spawnManager;
};

}  // namespace game
