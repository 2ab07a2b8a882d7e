/*
 * Declares the call that registers the application layer's components, with the registry only
 * forward-declared.
 */
#pragma once

namespace engine {
class Registry;
}

namespace game {

void RegisterApp(engine::Registry& registry);

}  // namespace game
