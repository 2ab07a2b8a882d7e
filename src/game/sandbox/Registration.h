/*
 * Declares the sandbox's registration call, needing only the registry's name.
 */
#pragma once

namespace engine {
class Registry;
}

namespace game {

void RegisterSandbox(engine::Registry& registry);

}  // namespace game
