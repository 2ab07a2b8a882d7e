#pragma once

#include "engine/inject/Contracts.h"
#include "game/core/Prelude.h"

namespace game {

class AnalyticsManager;
class ProjectParticlesConfiguration;

/// Binds the services that live for the whole run and that every scene sees.
class GeneralInstaller : public Installer {
public:
    static void Describe(Fields<GeneralInstaller>& fields);

    void InstallBindings(Container& container) override;

private:
    void OnValidate() override;

    const ProjectParticlesConfiguration* _particlesConfiguration = nullptr;
    Ref<AnalyticsManager> _analyticsManager;
};

}  // namespace game
