/*
 * Declares the entry point that adds the ragdoll types to a registry.
 */
#pragma once

namespace engine {
class Registry;
}

namespace game {

void RegisterRagdoll3D(engine::Registry& registry);

}  // namespace game
