#pragma once

#include <string>

#include "game/core/Prelude.h"
#include "game/effects/IParticlesManager.h"

namespace game {

/// Shows a blast's effect at `position` and gives its transform. A blast without an effect service still happens,
/// so the missing service is only logged, and the answer is null.
Transform* SpawnBlastEffect(IParticlesManager* particles, const std::string& name, const Vec3& position);

}  // namespace game
