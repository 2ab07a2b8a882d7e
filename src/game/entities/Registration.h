/*
 * Declares the call that registers the entity types with the engine.
 */
#pragma once

namespace engine {
class Registry;
}

namespace game {

void RegisterEntities(engine::Registry& registry);

}  // namespace game
