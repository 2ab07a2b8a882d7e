#include "game/health/Registration.h"

#include "engine/content/Registry.h"

namespace game {

void RegisterHealth(engine::Registry& registry) {
    registry.Components<>();
}

}  // namespace game
