/*
 * Declares the HUD controller, which reaches others in three roles: as the scene's game mode UI,
 * as the HUD that entities query, and as a receiver of injected services. The panels and buttons
 * come from content, while the population manager arrives through Inject and Init.
 */
#pragma once

#include "game/core/GameModeUIController.h"
#include "game/entities/ISandboxHud.h"
#include "game/ui/PopulationManagerUI.h"
#include "game/ui/actions/GlobalActionsPanelController.h"
#include "game/ui/actions/ItemActionsPanelController.h"
#include "game/ui/build_menu/BuildMenuController.h"

namespace game {

// Declared only by name, as this header uses them just as references.
class GlobalActionsManager;
class ItemActionsManager;

/// The sandbox's HUD: the build menu, the population counter and the two action bars.
class SandboxUIController : public GameModeUIController, public ISandboxHud, public Injectable {
public:
    static void Describe(Fields<SandboxUIController>& fields);

    void Inject(Container& container) override;
    // Takes over the services and connects the panels; Inject calls it with what the container
    // resolves.
    void Init(const InventoryConfiguration& inventoryConfiguration,
              const ItemActionsConfiguration& itemActionsConfiguration,
              const GlobalActionsConfiguration& globalActionsConfiguration, ISelectionManager& selectionManager,
              ItemActionsManager& itemActionsManager, GlobalActionsManager& globalActionsManager,
              PopulationManager& populationManager);

    ItemActionsPanelController* GetActionsPanelController() const override { return _itemActionsPanel.Get(); }
    // Null until Init has run.
    PopulationManager* GetPopulationManager() const override { return _populationManager.Get(); }

private:
    void OnValidate() override;

    Ref<ItemActionsPanelController> _itemActionsPanel;
    Ref<GlobalActionsPanelController> _globalActionsPanel;
    Ref<PopulationManagerUI> _populationManagerUI;
    Ref<BuildMenuController> _buildMenu;
    Ref<Button> _buildMenuButton;
    Ref<Button> _menuButton;
    // Not a content setting: Init fills it in.
    Ref<PopulationManager> _populationManager;
    bool _setsSandboxMode = true;  // off in an event's scene, which leaves the mode as it is
};

}  // namespace game
