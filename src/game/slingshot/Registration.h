/*
 * Declares the slingshot mode's registration, with the registry only forward-declared.
 */
#pragma once

namespace engine {
class Registry;
}

namespace game {

void RegisterSlingshot(engine::Registry& registry);

}  // namespace game
