/*
 * Answers a hit by detonating the object's ExplosiveEntity in place of the base's damage and push,
 * handing it the particles manager first.
 */
#include "game/weapons/bullets/Rocket.h"

#include "game/entities/explosives/ExplosiveEntity.h"

namespace game {

void Rocket::Collided(const RaycastHit& /*hit*/, Health* /*healthOfObject*/) {
    auto& explosive = RequireComponent<ExplosiveEntity>();
    explosive.SetParticleManager(_particlesManager.Get());
    explosive.Detonate();
}

}  // namespace game
