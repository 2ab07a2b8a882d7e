/*
 * Declares the call that registers the events' assets and components.
 */
#pragma once

namespace engine {
class Registry;
}

namespace game {

void RegisterEvents(engine::Registry& registry);

}  // namespace game
