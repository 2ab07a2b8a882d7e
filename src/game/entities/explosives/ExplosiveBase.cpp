/*
 * Requests to detonate only raise a flag; `FixedUpdate` turns the flag into a single blast. The
 * blast runs in a fixed order: effect, then the subclass's `Blast`, then destruction or switching
 * off. `Blast` finds the colliders and passes them to `Hurt` and `Notify`. A death of the linked
 * `Health` can serve as a request too, once `Awake` has subscribed to it.
 */
#include "game/entities/explosives/ExplosiveBase.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "game/effects/BlastEffect.h"
#include "game/entities/EntityInteractionController.h"

namespace game {

void ExplosiveBase::Describe(Fields<ExplosiveBase>& fields) {
    fields.Setting("health", &ExplosiveBase::_health);
    fields.Setting("destroyOnExplode", &ExplosiveBase::_destroyOnExplode);
    fields.Setting("explodeOnDeath", &ExplosiveBase::_explodeOnDeath);
    fields.Setting("explosionParticleName", &ExplosiveBase::_explosionParticleName);
    fields.Setting("explosionRadius", &ExplosiveBase::_explosionRadius, Range::AtLeast(0));
    fields.Setting("explosionForce", &ExplosiveBase::_explosionForce);
    fields.Setting("damageCurve", &ExplosiveBase::_damageCurve, Range::AtLeast(0));
    fields.State("detonated", &ExplosiveBase::_detonated);
    fields.Operation("Detonate", static_cast<void (ExplosiveBase::*)()>(&ExplosiveBase::Detonate));
}

void ExplosiveBase::OnValidate() {
    // A health set in the content wins; otherwise one on the same object is used, and having none
    // is fine unless death must set off the blast.
    if (!_health) _health = GetComponent<Health>();
    if (_explodeOnDeath && !_health) throw ContentError("explodeOnDeath needs a Health");
    // Every blast shows its effect, and one without would throw in the middle of the blast.
    if (_explosionParticleName.empty()) throw ContentError("needs an explosionParticleName");
}

void ExplosiveBase::Awake() {
    if (_explodeOnDeath) _health->OnDeathEvent.Add(this, &ExplosiveBase::DetonateOnDeath);
}

void ExplosiveBase::SetParticleManager(IParticlesManager* particlesManager) {
    _particlesManager = particlesManager;
}

void ExplosiveBase::Detonate(const Vec3& posToExplode) {
    GetTransform().SetPosition(posToExplode);
    // This call is virtual, so a subclass that overrides the plain request is respected here too.
    Detonate();
}

void ExplosiveBase::DetonateOnDeath() {
    _health->OnDeathEvent.RemoveAll(this);
    Detonate();
}

void ExplosiveBase::FixedUpdate() {
    if (!_shouldDetonate) return;
    if (!_detonated) Explode();
    // Lowered only after the blast, so requests that the blast itself causes are dropped with it.
    // If `Explode` throws, the flag stays up, but the next step sees `_detonated` and merely
    // lowers it.
    _shouldDetonate = false;
}

void ExplosiveBase::Explode() {
    // Set first, so that a failure half way does not repeat the blast in every later step.
    _detonated = true;
    SpawnEffect();
    Blast(GetTransform().Position());
    if (_destroyOnExplode) {
        Destroy(GetGameObject());
    } else {
        SetEnabled(false);
    }
}

Transform* ExplosiveBase::SpawnEffect() {
    return SpawnBlastEffect(_particlesManager.Get(), _explosionParticleName, GetTransform().Position());
}

void ExplosiveBase::Hurt(const Component& collider, float distance) {
    const Ref<Health> health = collider.GetComponentInParent<Health>();
    // A character with several colliders shares one `Health`, and the list makes sure that it is
    // damaged once, not once per collider.
    if (!health || std::ranges::find(_objectsHurt, health) != _objectsHurt.end()) return;
    _objectsHurt.push_back(health);
    // With a radius of 4, a distance of 1 gives a closeness of 0.75, and 4 or more gives 0. A
    // radius of 0 would divide by zero, so it counts as full closeness.
    const float closeness = _explosionRadius > 0.0f ? 1.0f - Clamp01(distance / _explosionRadius) : 1.0f;
    health->Damage(_damageCurve.Evaluate(closeness), DamageType::Explosion);
}

void ExplosiveBase::Notify(const Component& collider) {
    if (auto* controller = collider.GetComponentInParent<EntityInteractionController>()) controller->Explode();
}

}  // namespace game
