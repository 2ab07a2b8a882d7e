#include "game/weapons/Registration.h"

#include "engine/content/Registry.h"

namespace game {

void RegisterWeapons(engine::Registry& registry) {
    registry.Components<>();
}

}  // namespace game
