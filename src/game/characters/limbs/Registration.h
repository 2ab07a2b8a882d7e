#pragma once

namespace engine {
class Registry;
}

namespace game {

/// Names the limb and whole-body healths for content.
void RegisterLimbs(engine::Registry& registry);

}  // namespace game
