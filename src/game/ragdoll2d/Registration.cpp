#include "game/ragdoll2d/Registration.h"

#include "engine/content/Registry.h"

namespace game {

void RegisterRagdoll2D(engine::Registry& registry) {
    registry.Components<>();
}

}  // namespace game
