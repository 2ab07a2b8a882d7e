/*
 * Connects the sandbox's HUD to its services. Inject fetches the services from the container and
 * passes them to Init, which sets the game mode, initialises the panels and hooks up the two
 * buttons. After that the controller only reacts to clicks, while the panels work with the
 * managers they were given.
 */
#include "game/sandbox/SandboxUIController.h"

#include "engine/async/Routines.h"
#include "engine/content/Fields.h"
#include "engine/inject/Container.h"
#include "game/core/GlobalGameManager.h"
#include "game/core/NeededSettings.h"
#include "game/entities/actions/GlobalActionsManager.h"
#include "game/entities/actions/ItemActionsManager.h"

namespace game {

void SandboxUIController::Describe(Fields<SandboxUIController>& fields) {
    fields.Setting("itemActionsPanel", &SandboxUIController::_itemActionsPanel);
    fields.Setting("globalActionsPanel", &SandboxUIController::_globalActionsPanel);
    fields.Setting("populationManagerUI", &SandboxUIController::_populationManagerUI);
    fields.Setting("buildMenu", &SandboxUIController::_buildMenu);
    fields.Setting("buildMenuButton", &SandboxUIController::_buildMenuButton);
    fields.Setting("menuButton", &SandboxUIController::_menuButton);
    fields.Setting("setsSandboxMode", &SandboxUIController::_setsSandboxMode);
}

void SandboxUIController::OnValidate() {
    RequireSettings({{"itemActionsPanel", _itemActionsPanel},
                     {"globalActionsPanel", _globalActionsPanel},
                     {"populationManagerUI", _populationManagerUI},
                     {"buildMenu", _buildMenu},
                     {"buildMenuButton", _buildMenuButton},
                     {"menuButton", _menuButton}});
}

// Only resolves and forwards, so Init can also be called directly with services from elsewhere.
void SandboxUIController::Inject(Container& container) {
    Init(container.Resolve<const InventoryConfiguration>(), container.Resolve<const ItemActionsConfiguration>(),
         container.Resolve<const GlobalActionsConfiguration>(), container.Resolve<ISelectionManager>(),
         container.Resolve<ItemActionsManager>(), container.Resolve<GlobalActionsManager>(),
         container.Resolve<PopulationManager>());
}

// Meant to run once: a second call would add both click handlers again. The panel references must
// be set, which OnValidate ensures.
void SandboxUIController::Init(const InventoryConfiguration& inventoryConfiguration,
                               const ItemActionsConfiguration& itemActionsConfiguration,
                               const GlobalActionsConfiguration& globalActionsConfiguration,
                               ISelectionManager& selectionManager, ItemActionsManager& itemActionsManager,
                               GlobalActionsManager& globalActionsManager, PopulationManager& populationManager) {
    // The mode is left alone when the setting is off or when there is no global game manager.
    if (_setsSandboxMode && GlobalGameManager::Instance) GlobalGameManager::Instance->SetCurrentMode("sandbox");
    // Stored before the panels are initialised, so that GetPopulationManager already answers if
    // one of them asks for it.
    _populationManager = &populationManager;

    _buildMenu->Init(inventoryConfiguration, selectionManager);
    _populationManagerUI->Init(populationManager);
    _itemActionsPanel->Init(itemActionsManager, itemActionsConfiguration, selectionManager, &populationManager);
    _globalActionsPanel->Init(globalActionsManager, globalActionsConfiguration, selectionManager, &populationManager);

    // The routine is started on the build menu, not on this controller, so it belongs to the
    // object that it animates.
    _buildMenuButton->OnClick.Add(this, [this] { StartRoutine(*_buildMenu, _buildMenu->Show({})); });
    _menuButton->OnClick.Add(this, [] { Scene::Load("MainMenuScene"); });
}

}  // namespace game
