/*
 * Declares the HUD controller that sits between the container and the battle's panels. Injection
 * is only a thin step that looks up the services, while Init does the actual set-up and can be
 * called with services from any source. The controller keeps only its two panel references and
 * passes the services on without storing them.
 */
#pragma once

#include "engine/inject/Container.h"
#include "engine/inject/Contracts.h"
#include "game/core/GameModeUIController.h"
#include "game/core/Prelude.h"
#include "game/entities/actions/ActionsConfiguration.h"
#include "game/entities/actions/GlobalActionsManager.h"
#include "game/entities/interaction/ISelectionManager.h"
#include "game/entities/inventory/InventoryConfiguration.h"
#include "game/entities/spawning/PopulationManager.h"
#include "game/ui/actions/GlobalActionsPanelController.h"
#include "game/ui/build_menu/BuildMenuController.h"

namespace game {

/// Sets up a battle HUD's global actions and, where it has one in place of the item bar, its build menu.
class BattleModeUIController : public GameModeUIController, public Injectable {
public:
    static void Describe(Fields<BattleModeUIController>& fields);

    void Inject(Container& container) override;
    // Const because it changes only the panels and not this object. Validation must have passed
    // first, as the global actions panel is used unchecked.
    void Init(const InventoryConfiguration& inventoryConfiguration,
              const GlobalActionsConfiguration& globalActionsConfiguration, ISelectionManager& selectionManager,
              GlobalActionsManager& globalActionsManager, PopulationManager& populationManager) const;

private:
    void OnValidate() override;

    Ref<GlobalActionsPanelController> _globalActionsPanel;
    // May be empty, in which case Init skips it and the inventory configuration goes unused.
    Ref<BuildMenuController> _buildMenu;
};

}  // namespace game
