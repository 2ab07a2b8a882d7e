/*
 * Declares the function that enters the soldier's types in a registry.
 */
#pragma once

namespace engine {
class Registry;
}

namespace game {

void RegisterSoldier(engine::Registry& registry);

}  // namespace game
