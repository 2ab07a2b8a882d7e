/*
 * Declares the core registration; a forward declaration of the registry is enough.
 */
#pragma once

namespace engine {
class Registry;
}

namespace game {

void RegisterCore(engine::Registry& registry);

}  // namespace game
