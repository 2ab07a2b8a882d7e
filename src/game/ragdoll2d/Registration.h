/*
 * Declares the 2D ragdoll's registration, with the registry only forward-declared.
 */
#pragma once

namespace engine {
class Registry;
}

namespace game {

void RegisterRagdoll2D(engine::Registry& registry);

}  // namespace game
