#pragma once

#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "game/effects/IParticlesManager.h"
#include "game/effects/ProjectParticlesConfiguration.h"

namespace game {

/// The run's one effect service. It watches each effect that it starts and destroys it once it is no longer alive.
class ParticlesManager : public Object, public IParticlesManager {
public:
    explicit ParticlesManager(const ProjectParticlesConfiguration& particlesConfiguration);

    ParticleSystem& SpawnParticles(const std::string& name, const Vec3& position) override;
    ParticleSystem& SpawnParticles(const std::string& name, const Vec3& position, const Quat& rotation) override;
    ParticleSystem& SpawnParticles(const std::string& name, const Vec3& position, const Quat& rotation,
                                   const Ref<Transform>& parent) override;
    ParticleSystem& SpawnParticles(const std::string& name, const Ref<Transform>& parent) override;

    size_t ActiveCount() const { return _activeParticles.size(); }

private:
    ParticleSystem& Spawn(const std::string& name, const Placement& placement);
    Task<> Watch(Ref<ParticleSystem> effect);

    const ProjectParticlesConfiguration& _particlesConfiguration;
    Ref<Transform> _particlesContainer;  // ends with the scene in which the manager was created
    std::vector<Ref<ParticleSystem>> _activeParticles;
};

}  // namespace game
