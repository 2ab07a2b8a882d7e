/*
 * Turns requests to explode into a single blast on a physics step. Detonate only stores a position
 * and raises _shouldDetonate; FixedUpdate sees the flag and runs Blast, unless _detonated shows
 * that it has gone off before. Blast passes each collider that has a rigidbody to Reach, which
 * pushes, knocks out and hurts. Neighbours are set off through the same kind of request, so a
 * chain doesn't recurse.
 */
#include "game/weapons/explosions/VeskoExplosion.h"

#include "engine/content/Fields.h"
#include "engine/physics3d/Physics3D.h"
#include "game/effects/BlastEffect.h"
#include "game/entities/SpawnableEntity.h"
#include "game/health/VeskoPlayHealth.h"
#include "game/weapons/hits/IBodyPart.h"

namespace game {
namespace {

constexpr float kChainShare = 0.3333f;  // of the radius, within which other explosions are set off
// Keeps the inverse square finite: a force of 10 peaks at 10 / 0.01 = 1000.
constexpr float kMinKnockOutDistance = 0.1f;
constexpr float kMinKnockOut = 1.0f;

}  // namespace

void VeskoExplosion::Describe(Fields<VeskoExplosion>& fields) {
    fields.Setting("entity", &VeskoExplosion::_entity);
    fields.Setting("health", &VeskoExplosion::_health);
    fields.Setting("explodeOnDeath", &VeskoExplosion::_explodeOnDeath);
    fields.Setting("explodeFromBullet", &VeskoExplosion::_explodeFromBullet);
    fields.Setting("explosionParticleName", &VeskoExplosion::_explosionParticleName);
    fields.Setting("destroyOnExplode", &VeskoExplosion::_destroyOnExplode);
    fields.Setting("radius", &VeskoExplosion::_radius, Range::Above(0.0));
    fields.Setting("force", &VeskoExplosion::_force, Range::AtLeast(0.0));
    fields.Setting("upwardsModifier", &VeskoExplosion::_upwardsModifier);
    fields.State("detonated", &VeskoExplosion::_detonated);
    // The cast picks the overload that takes no position.
    fields.Operation("Detonate", static_cast<void (VeskoExplosion::*)()>(&VeskoExplosion::Detonate));
    fields.Operation("SetDetonation", &VeskoExplosion::SetDetonation);
}

void VeskoExplosion::DetonateIfSensitive(const GameObject& object) {
    auto* explosion = object.GetComponent<VeskoExplosion>();
    if (explosion != nullptr && explosion->ExplodeFromBullet()) explosion->Detonate();
}

void VeskoExplosion::Detonate(const Vec3& position) {
    _explosivePosition = position;
    _shouldDetonate = true;
}

void VeskoExplosion::SetParticleManager(IParticlesManager* particlesManager) {
    _particlesManager = particlesManager;
}

void VeskoExplosion::OnValidate() {
    // A health on the same object serves when none is set. Awake dereferences it if explodeOnDeath
    // is on, hence the check that follows.
    if (!_health) _health = GetComponent<VeskoPlayHealth>();
    if (_explodeOnDeath && !_health) throw ContentError("explodeOnDeath needs a VeskoPlayHealth");
    if (_explosionParticleName.empty()) throw ContentError("a blast needs its explosionParticleName");
}

void VeskoExplosion::Awake() {
    if (_explodeOnDeath) _health->OnDeathEvent.Add(this, &VeskoExplosion::DetonateOnDeath);
}

void VeskoExplosion::Start() {
    // The entity's manager replaces one that was set before Start.
    if (_entity) _particlesManager = _entity->GetParticlesManager();
}

void VeskoExplosion::FixedUpdate() {
    if (!_shouldDetonate) return;
    if (!_detonated) Blast();
    // Lowered after the blast, so a request that the blast raised on its own object, say by
    // killing its health, is dropped too.
    _shouldDetonate = false;
}

void VeskoExplosion::DetonateOnDeath() {
    _health->OnDeathEvent.Remove(this, &VeskoExplosion::DetonateOnDeath);
    Detonate();
}

void VeskoExplosion::Blast() {
    _detonated = true;
    for (Collider* collider : Physics3D::OverlapSphere(_explosivePosition, _radius, kAllLayers)) {
        // Goes by collider: a body with several of them in the sphere is reached once for each.
        if (auto* body = collider->GetComponentInParent<Rigidbody>()) Reach(*collider, *body);
    }
    ShowEffect();

    if (_destroyOnExplode) {
        Destroy(GetGameObject());
    } else {
        // The object stays but gets no more physics steps here, and HasDetonated still answers
        // true.
        SetEnabled(false);
    }
}

void VeskoExplosion::Reach(Collider& collider, Rigidbody& body) {
    body.AddExplosionForce(_force, _explosivePosition, _radius, _upwardsModifier, ForceMode::Impulse);
    KnockOut(body);
    Hurt(collider);
    // Measured to the body and not to the collider; a radius of 5 sets off neighbours nearer than
    // about 1.67.
    if (glm::distance(body.Position(), _explosivePosition) < _radius * kChainShare) {
        DetonateIfSensitive(body.GetGameObject());
    }
}

void VeskoExplosion::KnockOut(const Rigidbody& body) const {
    auto* part = body.GetComponent<IBodyPart>();
    if (part == nullptr) return;
    const float distance = std::max(glm::distance(body.Position(), _explosivePosition), kMinKnockOutDistance);
    const float effect = _force / (distance * distance);
    // At a force of 10, a distance of 3 gives 1.11 and passes, while 4 gives 0.63 and is reported
    // as 0.
    part->KnockOut(effect < kMinKnockOut ? 0.0f : effect);
}

void VeskoExplosion::Hurt(const Collider& collider) const {
    auto* health = collider.GetComponentInParent<VeskoPlayHealth>();
    if (health == nullptr) return;
    const float distance = glm::distance(collider.GetTransform().Position(), _explosivePosition);
    // A collider whose object lies beyond the radius is only grazed: unclamped, the damage would grow again with
    // the distance.
    const float closeness = std::max(1.0f - distance / _radius, 0.0f);
    // With a force of 10 and a radius of 5, a distance of 2.5 gives 0.5 * 0.5 * 10 = 2.5, and 6
    // gives 0.
    health->Damage(closeness * closeness * _force, DamageType::Explosion);
}

void VeskoExplosion::ShowEffect() const {
    SpawnBlastEffect(_particlesManager.Get(), _explosionParticleName, _explosivePosition);
}

}  // namespace game
