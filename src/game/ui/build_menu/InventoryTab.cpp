/*
 * Ties a tab button to one inventory type and sends its clicks to the tabs controller, which reads
 * the type back from the tab.
 */
#include "game/ui/build_menu/InventoryTab.h"

#include "engine/content/Codec.h"
#include "game/ui/build_menu/BuildMenuTabsController.h"

namespace game {

void InventoryTab::Init(BuildMenuTabsController& controller, InventoryType type, const Sprite* icon) {
    _tabsController = &controller;
    _inventoryType = type;
    Prepare("Tab" + NameOf(type), icon);
}

void InventoryTab::OpenInventory() {
    _tabsController->OnTabClick(*this);
}

}  // namespace game
