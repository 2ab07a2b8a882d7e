/*
 * Declares the call that registers the health components.
 */
#pragma once

namespace engine {
class Registry;
}

namespace game {

void RegisterHealth(engine::Registry& registry);

}  // namespace game
