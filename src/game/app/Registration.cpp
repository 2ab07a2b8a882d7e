#include "game/app/Registration.h"

#include "engine/content/Registry.h"

namespace game {

void RegisterApp(engine::Registry& registry) {
    registry.Components<>();
}

}  // namespace game
