#include "game/services/Registration.h"

#include "engine/content/Registry.h"

namespace game {

void RegisterServices(engine::Registry& registry) {
    registry.Components<>();
}

}  // namespace game
