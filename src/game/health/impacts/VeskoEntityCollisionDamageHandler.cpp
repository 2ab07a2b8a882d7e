/*
 * Reckons a prop's damage from speed and force, with the squared mass ratio as a further factor
 * only when a faster body hits it.
 */
#include "game/health/impacts/VeskoEntityCollisionDamageHandler.h"

#include "engine/content/Fields.h"

namespace game {

void VeskoEntityCollisionDamageHandler::Describe(Fields<VeskoEntityCollisionDamageHandler>& fields) {
    fields.Base<ImpactDamageHandler>();
    fields.Setting("onDamageEvent", &VeskoEntityCollisionDamageHandler::_onDamageEvent);
    fields.Setting("multipledMass", &VeskoEntityCollisionDamageHandler::_multipledMass, Range::AtLeast(0.0));
}

float VeskoEntityCollisionDamageHandler::DamageOf(const Rigidbody& own, const Collision& collision) const {
    const Impact impact = Impact::Measure(own, collision, _multipledMass);
    // Acts as a switch: 1.25 and 3 both give 1, while 0 cancels the damage from static geometry
    // and from bodies that are not faster.
    const float fallbackFactor = _multipledMass == 0.0f ? 0.0f : 1.0f;
    const float massFactor = impact.otherIsFaster ? impact.massRatio * impact.massRatio : fallbackFactor;
    const float damage = impact.Damage(impact.relativeSpeed, massFactor, _damageMultiplier);
    Log::Debug("Damage of collision is {}", damage);
    return damage;
}

}  // namespace game
