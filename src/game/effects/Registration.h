/*
 * Declares the function that registers the effect components and assets.
 */
#pragma once

namespace engine {
class Registry;
}

namespace game {

void RegisterEffects(engine::Registry& registry);

}  // namespace game
