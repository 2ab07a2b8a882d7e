/*
 * Declares the single entry point that registers every character group's components.
 */
#pragma once

namespace engine {
class Registry;
}

namespace game {

void RegisterCharacters(engine::Registry& registry);

}  // namespace game
