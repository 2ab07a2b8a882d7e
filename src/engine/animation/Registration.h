/*
 * Declares the one call that enters the animation types in a registry.
 */
#pragma once

namespace engine {

class Registry;

void RegisterAnimation(Registry& registry);

}  // namespace engine
