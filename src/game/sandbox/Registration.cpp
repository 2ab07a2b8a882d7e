#include "game/sandbox/Registration.h"

#include "engine/content/Registry.h"

namespace game {

void RegisterSandbox(engine::Registry& registry) {
    registry.Components<>();
}

}  // namespace game
