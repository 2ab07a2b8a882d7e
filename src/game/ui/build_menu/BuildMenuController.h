#pragma once

#include <string>
#include <vector>

#include "game/entities/interaction/ISelectionManager.h"
#include "game/ui/build_menu/BuildMenuTabsController.h"
#include "game/ui/build_menu/InventoryUIController.h"

namespace game {

/// The page of one inventory type.
struct InventoryUI {
    static void Describe(Fields<InventoryUI>& fields);

    InventoryType Type{};
    Ref<InventoryUIController> Controller;
};

/// Where the player picks what a tap will spawn. Hiding it clears the choice.
class BuildMenuController : public Component, public IDynamicUI, public IDisposable {
public:
    static void Describe(Fields<BuildMenuController>& fields);

    void Init(const InventoryConfiguration& inventoryConfiguration, ISelectionManager& selectionManager);

    Task<> Show(CancellationToken token) override;
    Task<> Hide() override;
    void HideForce() override;
    void Dispose() override;

    Task<> OpenInventory(InventoryType type);

    /// Chooses the item, or nothing if it was the chosen one already.
    void SelectInventoryItem(InventoryItem* item, const std::string& itemId);
    void UnselectLastInventoryItem();

    Vec2 Orientation() const { return _orientation; }
    void ChangeOrientation() { _orientation.x = -_orientation.x; }

private:
    void OnValidate() override;

    Ref<Button> _closeButton;
    Ref<BuildMenuTabsController> _tabsController;
    std::vector<InventoryUI> _inventories;
    CancellationToken _cancellationToken;
    Ref<InventoryUIController> _openedInventory;
    Ref<ISelectionManager> _selectionManager;
    Vec2 _orientation;
    Ref<InventoryItem> _lastSelectedItem;
};

}  // namespace game
