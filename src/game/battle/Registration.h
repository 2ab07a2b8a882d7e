/*
 * Declares the call by which LoadContent makes the battle's types known.
 */
#pragma once

namespace engine {
class Registry;
}

namespace game {

void RegisterBattle(engine::Registry& registry);

}  // namespace game
