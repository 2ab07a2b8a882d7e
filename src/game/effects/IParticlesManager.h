#pragma once

#include <string>

#include "engine/particles/ParticleSystem.h"
#include "game/core/Prelude.h"

namespace game {

/// Starts effects by id and clears them away when they are over. An unknown id throws and creates nothing.
/// Positions and rotations are world values; under a parent that is gone, the effect goes to the top level.
class IParticlesManager {
public:
    virtual ~IParticlesManager() = default;

    /// With the template's own rotation.
    virtual ParticleSystem& SpawnParticles(const std::string& name, const Vec3& position) = 0;
    virtual ParticleSystem& SpawnParticles(const std::string& name, const Vec3& position, const Quat& rotation) = 0;
    virtual ParticleSystem& SpawnParticles(const std::string& name, const Vec3& position, const Quat& rotation,
                                           const Ref<Transform>& parent) = 0;
    /// With the template's own local position and rotation.
    virtual ParticleSystem& SpawnParticles(const std::string& name, const Ref<Transform>& parent) = 0;
};

}  // namespace game
