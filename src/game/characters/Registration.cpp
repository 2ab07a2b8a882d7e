#include "game/characters/Registration.h"

#include "engine/content/Registry.h"
#include "game/characters/attacks/Registration.h"

namespace game {

void RegisterCharacters(engine::Registry& registry) {
    RegisterAttacks(registry);
    registry.Components<>();
}

}  // namespace game
