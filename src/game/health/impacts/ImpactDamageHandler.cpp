/*
 * Leads each beginning contact through fixed stages: the subclass may decline it, then computes
 * the damage, then deals it.
 */
#include "game/health/impacts/ImpactDamageHandler.h"

#include "engine/content/Fields.h"

namespace game {

void ImpactDamageHandler::Describe(Fields<ImpactDamageHandler>& fields) {
    fields.Setting("MIN_DAMAGE", &ImpactDamageHandler::_minDamage, Range::AtLeast(0.0));
    fields.Setting("damageMultiplier", &ImpactDamageHandler::_damageMultiplier, Range::AtLeast(0.0));
}

void ImpactDamageHandler::OnCollisionEnter(const Collision& collision) {
    if (!_rigidbody || !Evaluates(*_rigidbody)) return;
    const float damage = DamageOf(*_rigidbody, collision);
    // Damage equal to the threshold counts: at 10, 10 is dealt and 9.9 is dropped.
    if (damage >= _minDamage) Deal(damage, collision);
}

}  // namespace game
