#pragma once

#include "game/entities/inventory/InventoryConfiguration.h"
#include "game/ui/build_menu/SelectableButton.h"

namespace game {

class BuildMenuTabsController;

/// The button that opens one page of the build menu.
class InventoryTab : public SelectableButton {
public:
    void Init(BuildMenuTabsController& controller, InventoryType type, const Sprite* icon);

    InventoryType GetInventoryType() const { return _inventoryType; }
    void OpenInventory();

private:
    void OnClick() override { OpenInventory(); }

    Ref<BuildMenuTabsController> _tabsController;
    InventoryType _inventoryType{};
};

}  // namespace game
