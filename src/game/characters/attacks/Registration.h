/*
 * Declares the one function that registers the attack components.
 */
#pragma once

namespace engine {
class Registry;
}

namespace game {

void RegisterAttacks(engine::Registry& registry);

}  // namespace game
