/*
 * Declares the call that registers the 2D physics components.
 */
#pragma once

namespace engine {

class Registry;

void RegisterPhysics2D(Registry& registry);

}  // namespace engine
