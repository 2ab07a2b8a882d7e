#include "game/ragdoll3d/Registration.h"

#include "engine/content/Registry.h"

namespace game {

void RegisterRagdoll3D(engine::Registry& registry) {
    registry.Components<>();
}

}  // namespace game
