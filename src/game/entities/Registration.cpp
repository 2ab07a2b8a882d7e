#include "game/entities/Registration.h"

#include "engine/content/Registry.h"

namespace game {

void RegisterEntities(engine::Registry& registry) {
    registry.Components<>();
}

}  // namespace game
