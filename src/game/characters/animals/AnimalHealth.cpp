/*
 * Turns bullet and melee hits into a blood effect at the hit spot followed by damage of the
 * matching type. Both paths hand the struck collider's transform to the effect, and both need the
 * entity and particle id that validation insists on.
 */
#include "game/characters/animals/AnimalHealth.h"

#include "engine/content/Fields.h"
#include "game/characters/Blood.h"

namespace game {

void AnimalHealth::Describe(Fields<AnimalHealth>& fields) {
    fields.Base<VeskoPlayHealth>();
    fields.Setting("entity", &AnimalHealth::_entity);
    fields.Setting("bloodParticleID", &AnimalHealth::_bloodParticleID);
}

void AnimalHealth::DamageFromBullet(float damage, const Vec3& hitSpot, const IBullet& bullet, Collider& hitCol) {
    // The flight direction is negated so that the effect faces back along the shot: a bullet
    // flying right gives blood facing left.
    const Quat towardShooter = LookRotation(-bullet.FlightDirection());
    SpawnBloodEffect(*_entity, _bloodParticleID, hitSpot, towardShooter, hitCol.GetTransform());
    Damage(damage, DamageType::Bullet);
}

void AnimalHealth::DamageFromMelee(float damage, Transform& /*meleeObject*/, const Vec3& hitSpot, Collider& hitCol) {
    SpawnBloodEffect(*_entity, _bloodParticleID, hitSpot, Quat(), hitCol.GetTransform());
    Damage(damage, DamageType::Melee);
}

void AnimalHealth::OnValidate() {
    VeskoPlayHealth::OnValidate();
    if (!_entity) _entity = GetComponent<SpawnableEntity>();
    if (!_entity) throw ContentError("an animal's health needs its entity");
    if (_bloodParticleID.empty()) throw ContentError("an animal's health needs its bloodParticleID");
}

}  // namespace game
