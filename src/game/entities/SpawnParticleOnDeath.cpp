/*
 * Spawns a particle effect at this object's own position and rotation when the health it watches
 * dies. OnValidate fills in missing references from above, and Spawn then borrows the particles
 * manager that the entity was given by its spawner.
 */
#include "game/entities/SpawnParticleOnDeath.h"

#include "engine/content/Fields.h"
#include "game/effects/IParticlesManager.h"

namespace game {

void SpawnParticleOnDeath::Describe(Fields<SpawnParticleOnDeath>& fields) {
    fields.Setting("particleID", &SpawnParticleOnDeath::_particleID);
    fields.Setting("particleSize", &SpawnParticleOnDeath::_particleSize, Range::Above(0));
    fields.Setting("entity", &SpawnParticleOnDeath::_entity);
    fields.Setting("health", &SpawnParticleOnDeath::_health);
}

void SpawnParticleOnDeath::OnValidate() {
    if (!_entity) _entity = GetComponentInParent<SpawnableEntity>();
    if (!_health) _health = GetComponentInParent<VeskoPlayHealth>();
    // Only the health is required. Without an entity the component is still valid, but Spawn finds
    // no particles manager and does nothing.
    if (!_health) throw ContentError("needs a health, here or above");
    if (_particleID.empty()) throw ContentError("needs a particleID");
}

void SpawnParticleOnDeath::Spawn() {
    IParticlesManager* particles = _entity ? _entity->GetParticlesManager() : nullptr;
    if (particles == nullptr) return;
    const ParticleSystem& effect =
        particles->SpawnParticles(_particleID, GetTransform().Position(), GetTransform().Rotation());
    effect.GetTransform().SetLocalScale(WithZ(_particleSize));
}

}  // namespace game
