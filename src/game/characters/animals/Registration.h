#pragma once

namespace engine {
class Registry;
}

namespace game {

/// Names the animals' components for content.
void RegisterAnimals(engine::Registry& registry);

}  // namespace game
