#include "game/effects/Registration.h"

#include "engine/content/Registry.h"

namespace game {

void RegisterEffects(engine::Registry& registry) {
    registry.Components<>();
}

}  // namespace game
