/*
 * Makes the particle system component known to the registry; settings need no entry here.
 */
#include "engine/particles/Registration.h"

#include "engine/content/Registry.h"
#include "engine/particles/ParticleSystem.h"

namespace engine {

void RegisterParticles(Registry& registry) {
    registry.Components<ParticleSystem>();
}

}  // namespace engine
