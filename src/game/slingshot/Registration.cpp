#include "game/slingshot/Registration.h"

#include "engine/content/Registry.h"

namespace game {

void RegisterSlingshot(engine::Registry& registry) {
    registry.Components<>();
}

}  // namespace game
