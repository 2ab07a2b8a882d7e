#include "game/events/Registration.h"

#include "engine/content/Registry.h"

namespace game {

void RegisterEvents(engine::Registry& registry) {
    registry.Components<>();
}

}  // namespace game
