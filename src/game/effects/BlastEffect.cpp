/*
 * Starts the effect through the particle service; callers must allow for a null transform before
 * they use it.
 */
#include "game/effects/BlastEffect.h"

namespace game {

Transform* SpawnBlastEffect(IParticlesManager* particles, const std::string& name, const Vec3& position) {
    if (particles == nullptr) {
        Log::Error("_particlesManager is null!");
        return nullptr;
    }
    return &particles->SpawnParticles(name, position).GetTransform();
}

}  // namespace game
