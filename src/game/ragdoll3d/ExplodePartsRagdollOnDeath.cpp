/*
 * Ties a health's death event to the exploder, which then detaches all muscles of the ragdoll.
 */
#include "game/ragdoll3d/ExplodePartsRagdollOnDeath.h"

#include "engine/content/Fields.h"

namespace game {

void ExplodePartsRagdollOnDeath::Describe(Fields<ExplodePartsRagdollOnDeath>& fields) {
    fields.Setting("health", &ExplodePartsRagdollOnDeath::_health);
    fields.Setting("ragdollDestruction", &ExplodePartsRagdollOnDeath::_ragdollDestruction);
}

void ExplodePartsRagdollOnDeath::OnValidate() {
    // `Awake` subscribes to the health without checking it.
    if (!_health) throw ContentError("needs a health");
}

void ExplodePartsRagdollOnDeath::Explode() {
    // The exploder is optional; without one, death detaches nothing here.
    if (_ragdollDestruction) _ragdollDestruction->DetachAllMuscles();
}

}  // namespace game
