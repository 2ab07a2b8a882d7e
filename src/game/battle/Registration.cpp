#include "game/battle/Registration.h"

#include "engine/content/Registry.h"

namespace game {

void RegisterBattle(engine::Registry& registry) {
    registry.Components<>();
}

}  // namespace game
