/*
 * Declares the call that registers the weapon types.
 */
#pragma once

namespace engine {
class Registry;
}

namespace game {

void RegisterWeapons(engine::Registry& registry);

}  // namespace game
