/*
 * Declares the installer that joins a sandbox's scene objects to its container-built services.
 */
#pragma once

#include "engine/inject/Contracts.h"
#include "game/entities/interaction/InteractionManager.h"
#include "game/entities/spawning/SpawnerBase.h"
#include "game/sandbox/SandboxUIController.h"

namespace game {

/// Binds the services of a sandbox scene.
class SandboxInstaller : public Installer {
public:
    static void Describe(Fields<SandboxInstaller>& fields);

    void InstallBindings(Container& container) override;

private:
    void OnValidate() override;

    // These four come from the scene's content and are bound as existing objects; the container
    // doesn't create them.
    Ref<SpawnerBase> _spawner;
    Ref<SandboxUIController> _sandboxUIController;
    Ref<InteractionManager> _interactionManager;
    Ref<BuildMenuController> _buildMenuController;
};

}  // namespace game
