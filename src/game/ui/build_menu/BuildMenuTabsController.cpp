/*
 * Makes one tab per entry of the tab data and keeps the chosen one highlighted. A click goes from
 * the tab to `OnTabClick`, which starts the menu's `OpenInventory` for the tab's type and then
 * moves the highlight. `Init` must run first, since it stores the menu that a click needs.
 */
#include "game/ui/build_menu/BuildMenuTabsController.h"

#include "engine/async/Routines.h"
#include "engine/content/Fields.h"
#include "game/core/NeededSettings.h"
#include "game/ui/build_menu/BuildMenuController.h"

namespace game {

void BuildMenuTabsController::Describe(Fields<BuildMenuTabsController>& fields) {
    fields.Setting("tabTemplate", &BuildMenuTabsController::_tabTemplate);
    fields.Setting("tabsContainer", &BuildMenuTabsController::_tabsContainer);
}

void BuildMenuTabsController::OnValidate() {
    RequireSettings({{"tabTemplate", _tabTemplate}, {"tabsContainer", _tabsContainer}});
}

void BuildMenuTabsController::Init(BuildMenuController& controller, const std::vector<TabData>& tabsData) {
    _buildMenuController = &controller;
    _inventoryTabs.clear();
    for (const TabData& data : tabsData) {
        InventoryTab& tab = Instantiate(_tabTemplate, {.parent = &*_tabsContainer});
        tab.Init(*this, data.TabType, data.TabIcon);
        _inventoryTabs.emplace_back(&tab);
    }
    // The first page opens by the same path as a click, so tab and page agree from the start.
    // Without tab data nothing opens.
    if (!_inventoryTabs.empty()) OnTabClick(*_inventoryTabs.front());
}

void BuildMenuTabsController::OnTabClick(InventoryTab& tab) {
    // A second click on the chosen tab skips this, but still asks the menu to open its page.
    if (_lastSelectedTab && _lastSelectedTab != &tab) _lastSelectedTab->Unselect();
    StartRoutine(*_buildMenuController, _buildMenuController->OpenInventory(tab.GetInventoryType()));
    tab.Select();
    _lastSelectedTab = &tab;
}

void BuildMenuTabsController::Dispose() {
    for (const auto& tab : _inventoryTabs) tab->Dispose();
}

}  // namespace game
