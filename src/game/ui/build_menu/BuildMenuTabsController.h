#pragma once

#include <vector>

#include "engine/content/Template.h"
#include "game/ui/build_menu/InventoryTab.h"

namespace game {

class BuildMenuController;

/// The build menu's bar of tabs.
class BuildMenuTabsController : public Component, public IDisposable {
public:
    static void Describe(Fields<BuildMenuTabsController>& fields);

    /// Makes the tabs and opens the first one's page.
    void Init(BuildMenuController& controller, const std::vector<TabData>& tabsData);
    void OnTabClick(InventoryTab& tab);
    void Dispose() override;

private:
    void OnValidate() override;

    TemplateOf<InventoryTab> _tabTemplate;
    Ref<Transform> _tabsContainer;
    Ref<BuildMenuController> _buildMenuController;
    std::vector<Ref<InventoryTab>> _inventoryTabs;
    Ref<InventoryTab> _lastSelectedTab;
};

}  // namespace game
