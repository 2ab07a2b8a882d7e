#include "game/core/Registration.h"

#include "engine/content/Registry.h"

namespace game {

void RegisterCore(engine::Registry& registry) {
    registry.Components<>();
}

}  // namespace game
