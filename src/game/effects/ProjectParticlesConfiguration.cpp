/*
 * Turns the authored list of effects into a map by name. OnValidate fills the map, so
 * ParticlesDictionary is empty until then, while AnyLists searches the lists themselves.
 */
#include "game/effects/ProjectParticlesConfiguration.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/content/Library.h"

namespace game {

void ParticleData::Describe(Fields<ParticleData>& fields) {
    fields.Setting("name", &ParticleData::Name);
    fields.Setting("particle", &ParticleData::Particle);
}

void ProjectParticlesConfiguration::Describe(Fields<ProjectParticlesConfiguration>& fields) {
    fields.Setting("particles", &ProjectParticlesConfiguration::_particles);
}

bool ProjectParticlesConfiguration::AnyLists(const Library& library, const std::string& name) {
    return std::ranges::any_of(library.All<ProjectParticlesConfiguration>(), [&](const auto* table) {
        return std::ranges::find(table->_particles, name, &ParticleData::Name) != table->_particles.end();
    });
}

void ProjectParticlesConfiguration::OnValidate() {
    for (const auto& [name, particle] : _particles) {
        if (!particle) throw ContentError("the effect \"" + name + "\" has no particle");
        // For a repeated name emplace keeps the first entry and returns false, so two effects
        // called "smoke" are refused instead of one silently hiding the other.
        if (!_dictionary.emplace(name, particle).second) throw ContentError("two effects have the id \"" + name + "\"");
    }
}

}  // namespace game
