#include "game/characters/Registration.h"

#include "engine/content/Registry.h"

namespace game {

void RegisterCharacters(engine::Registry& registry) {
    registry.Components<>();
}

}  // namespace game
