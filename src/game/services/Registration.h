/*
 * Declares the services' registration, with the registry only forward-declared.
 */
#pragma once

namespace engine {
class Registry;
}

namespace game {

void RegisterServices(engine::Registry& registry);

}  // namespace game
