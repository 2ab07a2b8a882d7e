/*
 * Declares the one call that enters the skeleton types into a registry.
 */
#pragma once

namespace engine {

class Registry;

void RegisterSkeleton(Registry& registry);

}  // namespace engine
