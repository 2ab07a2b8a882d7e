/*
 * Works out what an impact costs a limb or a whole body, takes it from the health and sheds blood
 * where the bodies touched.
 */
#include "game/characters/limbs/SoldierPartCollisionDamageHandler.h"

#include "engine/content/Fields.h"
#include "game/characters/limbs/SoldierPartHealth.h"

namespace game {

void SoldierPartCollisionDamageHandler::Describe(Fields<SoldierPartCollisionDamageHandler>& fields) {
    fields.Base<ImpactDamageHandler>();
    fields.Setting("health", &SoldierPartCollisionDamageHandler::_health);
}

float SoldierPartCollisionDamageHandler::DamageOf(const Rigidbody& own, const Collision& collision) const {
    const Impact impact = Impact::Measure(own, collision);
    // Without a strike the speed counts as 1, which leaves mass and multiplier to decide. The root
    // below turns a mass ratio of 4 into 2.
    const float speedFactor = impact.IsStruck() ? impact.relativeSpeed : 1.0f;
    return impact.Damage(speedFactor, std::sqrt(impact.massRatio), _damageMultiplier);
}

void SoldierPartCollisionDamageHandler::Deal(float damage, const Collision& collision) {
    _health->DamageFragile(damage, DamageType::Regular);

    const auto* limb = _health->As<SoldierPartHealth>();
    // The health may be a limb or the body itself, and the body spawns the blood. Another kind of
    // health is damaged without any.
    const SoldierHealth* body = limb != nullptr ? &limb->SoldierBaseHealth() : _health->As<SoldierHealth>();
    if (body == nullptr || collision.contacts.empty()) return;
    const ContactPoint& contact = collision.contacts.front();
    body->SpawnRandomBlood(contact.point, AngleAxis(Heading(XY(contact.normal)), kForward), GetTransform());
}

}  // namespace game
