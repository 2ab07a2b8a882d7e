/*
 * Registers the effect components and the effect assets with the engine, each kind through its own
 * call.
 */
#include "game/effects/Registration.h"

#include "engine/content/Registry.h"
#include "game/effects/ParticleEvents.h"
#include "game/effects/ParticleHelpers.h"
#include "game/effects/ProjectParticlesConfiguration.h"
#include "game/effects/RandomParticleConfiguration.h"

namespace game {

// A new type here belongs in the list of its kind.
void RegisterEffects(engine::Registry& registry) {
    registry.Components<ParticleEvents, ParticleHelpers>();
    registry.Assets<ProjectParticlesConfiguration, RandomParticleConfiguration>();
}

}  // namespace game
