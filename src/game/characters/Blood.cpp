/*
 * Passes blood effects on to the entity's particle manager and works out the direction in which
 * they leave a limb.
 */
#include "game/characters/Blood.h"

#include "game/effects/IParticlesManager.h"

namespace game {

void SpawnBloodEffect(const SpawnableEntity& entity, const std::string& particleID, const Vec3& position,
                      const Quat& rotation, Transform& parent) {
    IParticlesManager* particles = entity.GetParticlesManager();
    if (particles != nullptr) particles->SpawnParticles(particleID, position, rotation, parent);
}

Quat BloodRotation(const Vec3& normal, const Transform& limb) {
    // The limb's up axis settles the turn about that direction.
    return LookRotation(WithZ(XY(normal)), limb.Up());
}

}  // namespace game
