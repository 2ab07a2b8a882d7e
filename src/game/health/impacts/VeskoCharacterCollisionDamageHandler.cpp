/*
 * Weighs a struck character by speed and squared mass ratio, and one that did the striking by
 * force alone.
 */
#include "game/health/impacts/VeskoCharacterCollisionDamageHandler.h"

#include "engine/content/Fields.h"

namespace game {

void VeskoCharacterCollisionDamageHandler::Describe(Fields<VeskoCharacterCollisionDamageHandler>& fields) {
    fields.Base<ImpactDamageHandler>();
    fields.Setting("onDamageEvent", &VeskoCharacterCollisionDamageHandler::_onDamageEvent);
}

float VeskoCharacterCollisionDamageHandler::DamageOf(const Rigidbody& own, const Collision& collision) const {
    const Impact impact = Impact::Measure(own, collision);
    if (!impact.IsStruck()) return impact.Damage(1.0f, 1.0f, _damageMultiplier);
    // Speed 4, ratio 2, force 5000 and multiplier 0.01 give 4 * 4 * 0.5 = 8; the branch above
    // would give 0.5.
    return impact.Damage(impact.relativeSpeed, impact.massRatio * impact.massRatio, _damageMultiplier);
}

}  // namespace game
