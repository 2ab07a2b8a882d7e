/*
 * Picks one effect name at random from an authored list.
 */
#include "game/effects/RandomParticleConfiguration.h"

#include "engine/base/Random.h"
#include "engine/content/Fields.h"

namespace game {

void RandomParticleConfiguration::Describe(Fields<RandomParticleConfiguration>& fields) {
    fields.Setting("particlesNames", &RandomParticleConfiguration::_particlesNames);
}

const std::string& RandomParticleConfiguration::GetRandomParticleName() const {
    return _particlesNames[Random::Index(_particlesNames.size())];
}

// An empty list is refused here because GetRandomParticleName indexes without a check and would
// have no valid index.
void RandomParticleConfiguration::OnValidate() {
    if (_particlesNames.empty()) throw ContentError("there is no effect to choose from");
}

}  // namespace game
