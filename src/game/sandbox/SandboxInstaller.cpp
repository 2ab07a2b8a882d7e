/*
 * Wires the services of a sandbox scene into the container. Scene objects named in the settings
 * are bound as they are, while the managers are built by the container from the types listed with
 * them. OnValidate requires all four references, so InstallBindings can count on them.
 */
#include "game/sandbox/SandboxInstaller.h"

#include "engine/content/Fields.h"
#include "engine/inject/Container.h"
#include "game/core/NeededSettings.h"
#include "game/core/TouchManager.h"
#include "game/effects/IParticlesManager.h"
#include "game/entities/actions/GlobalActionsManager.h"
#include "game/entities/actions/ItemActionsManager.h"
#include "game/entities/looks/EntityColorsSO.h"
#include "game/entities/spawning/GeneralObjectSpawnConfiguration.h"
#include "game/sandbox/SpawnManager.h"

namespace game {

void SandboxInstaller::Describe(Fields<SandboxInstaller>& fields) {
    fields.Setting("spawner", &SandboxInstaller::_spawner);
    fields.Setting("sandboxUIController", &SandboxInstaller::_sandboxUIController);
    fields.Setting("interactionManager", &SandboxInstaller::_interactionManager);
    fields.Setting("buildMenuController", &SandboxInstaller::_buildMenuController);
}

void SandboxInstaller::OnValidate() {
    RequireSettings({{"spawner", _spawner},
                     {"sandboxUIController", _sandboxUIController},
                     {"interactionManager", _interactionManager},
                     {"buildMenuController", _buildMenuController}});
}

void SandboxInstaller::InstallBindings(Container& container) {
    container.Bind<ISpawner>().ToObject(_spawner).AtOnce();
    // The types after SpawnManager are its constructor's parameters and must stay in the same
    // order. Some of them, such as TouchManager and ISelectionManager, aren't bound here and have
    // to reach the container another way.
    container.Bind<ISpawnManager>()
        .ToNew<SpawnManager, const GeneralObjectSpawnConfiguration, ISpawner, ISelectionManager, TouchManager,
               InteractionManager, PopulationManager, GameModeUIController, IParticlesManager, GlobalActionsManager,
               BuildMenuController, const EntityColorsSO>()
        .AtOnce()
        .Released();
    // Bound under the base type, which is how SpawnManager asks for it.
    container.Bind<GameModeUIController>().ToObject(_sandboxUIController);
    container.Bind<ItemActionsManager>().ToNew<ItemActionsManager, ISelectionManager>().AtOnce().Released();
    container.Bind<GlobalActionsManager>().ToNew().AtOnce().Released();
    container.Bind<PopulationManager>().ToNew<PopulationManager, ISpawner>().AtOnce();
    container.Bind<InteractionManager>().ToObject(_interactionManager).AtOnce().Released();
    // SpawnManager clears the inventory selection through this menu. The UI controller opens the
    // one in its own buildMenu setting, which is configured separately.
    container.Bind<BuildMenuController>().ToObject(_buildMenuController).AtOnce();
}

}  // namespace game
