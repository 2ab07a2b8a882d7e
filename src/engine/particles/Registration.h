/*
 * Offers particle registration while needing only a forward declaration of the registry.
 */
#pragma once

namespace engine {

class Registry;

void RegisterParticles(Registry& registry);

}  // namespace engine
