#pragma once

namespace engine {
class Registry;
}

namespace game {

/// Names the components of the body model for content.
void RegisterBodyModel(engine::Registry& registry);

}  // namespace game
