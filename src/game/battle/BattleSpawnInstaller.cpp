/*
 * Wires up the battle scene: it binds the spawner and HUD objects from the settings, three
 * configuration assets, and new managers for spawning, item actions, population and global
 * actions. The spawn manager draws on nearly all of these, and the HUD controller resolves several
 * of them when it is injected. Some dependencies come from elsewhere: touch and selection from
 * InputsInstaller, particles from GeneralInstaller.
 */
#include "game/battle/BattleSpawnInstaller.h"

#include "engine/content/Fields.h"
#include "game/battle/BattleModeSpawnManager.h"
#include "game/core/GameModeUIController.h"
#include "game/core/TouchManager.h"
#include "game/effects/IParticlesManager.h"
#include "game/entities/actions/GlobalActionsManager.h"
#include "game/entities/actions/ItemActionsManager.h"
#include "game/entities/interaction/ISelectionManager.h"
#include "game/entities/interaction/InteractionManager.h"
#include "game/entities/spawning/ISpawnManager.h"
#include "game/entities/spawning/ISpawner.h"
#include "game/entities/spawning/PopulationManager.h"

namespace game {

void BattleSpawnInstaller::Describe(Fields<BattleSpawnInstaller>& fields) {
    fields.Setting("spawner", &BattleSpawnInstaller::_spawner);
    fields.Setting("objectSpawnConfiguration", &BattleSpawnInstaller::_objectSpawnConfiguration);
    fields.Setting("inventoryConfiguration", &BattleSpawnInstaller::_inventoryConfiguration);
    fields.Setting("globalActionsConfiguration", &BattleSpawnInstaller::_globalActionsConfiguration);
    fields.Setting("uiManager", &BattleSpawnInstaller::_uiManager);
}

void BattleSpawnInstaller::OnValidate() {
    // Scene objects and configuration assets are checked apart, so that the message says which
    // kind is missing. InstallBindings relies on both checks.
    if (!_spawner || !_uiManager) {
        throw ContentError("the battle's bindings need its \"spawner\" and its \"uiManager\"");
    }
    if (_objectSpawnConfiguration == nullptr || _inventoryConfiguration == nullptr ||
        _globalActionsConfiguration == nullptr) {
        throw ContentError("the battle's bindings need its three configurations");
    }
}

void BattleSpawnInstaller::InstallBindings(Container& container) {
    // Bound under its interface, so the managers below do not depend on which spawner the scene
    // uses.
    container.Bind<ISpawner>().ToObject(_spawner);
    // The fight HUD is bound as the general controller type, which is what the spawn manager's
    // constructor asks for.
    container.Bind<GameModeUIController>().ToObject(_uiManager);
    // The list after the class follows its constructor's parameters in order. It also names types
    // that are bound further down, such as the spawn configuration and the global actions manager.
    container.Bind<ISpawnManager>()
        .ToNew<BattleModeSpawnManager, const GeneralObjectSpawnConfiguration, ISpawner, ISelectionManager, TouchManager,
               InteractionManager, GameModeUIController, IParticlesManager, GlobalActionsManager>()
        .AtOnce()
        .Released();
    container.Bind<GeneralObjectSpawnConfiguration>().ToAsset(_objectSpawnConfiguration);
    container.Bind<InventoryConfiguration>().ToAsset(_inventoryConfiguration);
    container.Bind<GlobalActionsConfiguration>().ToAsset(_globalActionsConfiguration);
    container.Bind<ItemActionsManager>().ToNew<ItemActionsManager, ISelectionManager>().AtOnce().Released();
    container.Bind<PopulationManager>().ToNew<PopulationManager, ISpawner>().AtOnce();
    // With no types given, the bound type itself is made, and it is given no dependencies.
    container.Bind<GlobalActionsManager>().ToNew().AtOnce().Released();
}

}  // namespace game
