#pragma once

#include "engine/content/ListedName.h"
#include "game/effects/ProjectParticlesConfiguration.h"

namespace game {

/// A setting that names an effect of the particles table, as the particles manager looks it up. Empty names none.
using ParticleId = ListedName<ProjectParticlesConfiguration>;

}  // namespace game
