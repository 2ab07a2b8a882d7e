#pragma once

#include "engine/content/ListedName.h"
#include "game/entities/spawning/GeneralObjectSpawnConfiguration.h"

namespace game {

/// A setting that names an item of a spawn table, as a spawn manager looks it up. Empty names none.
using SpawnTableId = ListedName<GeneralObjectSpawnConfiguration>;

}  // namespace game
