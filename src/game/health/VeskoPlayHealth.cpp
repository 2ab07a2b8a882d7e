/*
 * Puts ordinary and fragile damage behind the same IsDead check, so a dead health loses nothing
 * more from either. Laser hits go through the virtual Damage, so a subclass that redirects Damage
 * redirects them too.
 */
#include "game/health/VeskoPlayHealth.h"

#include "engine/content/Fields.h"

namespace game {

void VeskoPlayHealth::Describe(Fields<VeskoPlayHealth>& fields) {
    fields.Base<HealthBase>();
    fields.Operation("DamageFragile", &VeskoPlayHealth::DamageFragile);
}

void VeskoPlayHealth::Start() {
    HealthBase::Start();
    // Taken after the base has started, because CurrentFragileHealthPercent divides by this value.
    _startFragileHealth = FragileHealth();
}

void VeskoPlayHealth::DamageFromLaser(float damage, const Vec3& /*hitPoint*/, const Vec3& /*hitNormal*/,
                                      Transform& /*hitObj*/) {
    Damage(damage, DamageType::Regular);
}

void VeskoPlayHealth::Damage(float damage, DamageType damageType) {
    if (!IsDead()) HealthBase::Damage(damage, damageType);
}

void VeskoPlayHealth::DamageFragile(float damage, const Collision& /*collision*/) {
    if (!IsDead()) DrainFragile(damage, DamageType::Regular);
}

}  // namespace game
