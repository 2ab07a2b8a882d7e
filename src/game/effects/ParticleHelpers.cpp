/*
 * Switches a particle system between world and local simulation space at content's request.
 */
#include "game/effects/ParticleHelpers.h"

#include "engine/content/Fields.h"

namespace game {

void ParticleHelpers::Describe(Fields<ParticleHelpers>& fields) {
    fields.Setting("particleSystem", &ParticleHelpers::_particleSystem);
    fields.Operation("SetSimulationSpaceWorld", &ParticleHelpers::SetSimulationSpaceWorld);
}

void ParticleHelpers::SetSimulationSpaceWorld(bool world) {
    _particleSystem->SetSimulationSpace(world ? SimulationSpace::World : SimulationSpace::Local);
}

void ParticleHelpers::OnValidate() {
    // An unset reference falls back to the system on the same object. Failing here lets
    // SetSimulationSpaceWorld dereference without a check.
    if (!_particleSystem) _particleSystem = GetComponent<ParticleSystem>();
    if (!_particleSystem) throw ContentError("ParticleHelpers needs a ParticleSystem");
}

}  // namespace game
