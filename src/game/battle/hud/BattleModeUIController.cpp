/*
 * Passes the battle's services on to the HUD's panels. Inject resolves them from the container and
 * hands them to Init, which sets up the build menu, if there is one, and then the global actions
 * panel. The panel is required by OnValidate, so Init uses it without a check.
 */
#include "game/battle/hud/BattleModeUIController.h"

#include "engine/content/Fields.h"

namespace game {

void BattleModeUIController::Describe(Fields<BattleModeUIController>& fields) {
    fields.Setting("globalActionsPanel", &BattleModeUIController::_globalActionsPanel);
    fields.Setting("buildMenu", &BattleModeUIController::_buildMenu);
}

// The build menu stands in for an item bar, so a HUD may have none.
void BattleModeUIController::OnValidate() {
    if (!_globalActionsPanel) throw ContentError("a battle HUD needs its \"globalActionsPanel\"");
}

// Each type resolved here must be bound for the scene: BattleSpawnInstaller binds the two
// configurations, the global actions manager and the population manager, and InputsInstaller binds
// the selection manager.
void BattleModeUIController::Inject(Container& container) {
    Init(container.Resolve<const InventoryConfiguration>(), container.Resolve<const GlobalActionsConfiguration>(),
         container.Resolve<ISelectionManager>(), container.Resolve<GlobalActionsManager>(),
         container.Resolve<PopulationManager>());
}

void BattleModeUIController::Init(const InventoryConfiguration& inventoryConfiguration,
                                  const GlobalActionsConfiguration& globalActionsConfiguration,
                                  ISelectionManager& selectionManager, GlobalActionsManager& globalActionsManager,
                                  PopulationManager& populationManager) const {
    // Both panels get the same selection manager, so they work on one shared selection.
    if (_buildMenu) _buildMenu->Init(inventoryConfiguration, selectionManager);
    _globalActionsPanel->Init(globalActionsManager, globalActionsConfiguration, selectionManager, &populationManager);
}

}  // namespace game
