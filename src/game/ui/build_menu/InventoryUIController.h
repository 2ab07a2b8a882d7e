/*
 * Declares a page that makes its buttons from a template, can be shown or hidden, and hands clicks
 * to the menu. `Init` supplies the menu and the items, and `Dispose` is passed on to the buttons
 * it made.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/content/Template.h"
#include "engine/ui/ScrollSnap.h"
#include "game/ui/build_menu/IDynamicUI.h"
#include "game/ui/build_menu/InventoryItem.h"

namespace game {

// A declaration is enough here, and including the menu's header would make a circle, since that
// header includes this one.
class BuildMenuController;

/// One page of the build menu: the items of one inventory type.
class InventoryUIController : public Component, public IDynamicUI, public IDisposable {
public:
    static void Describe(Fields<InventoryUIController>& fields);

    void Init(BuildMenuController& menu, const std::vector<InventoryItemData>& items);
    void OnInventoryItemClick(InventoryItem& item, const std::string& itemId);

    Task<> Show(CancellationToken token) override;
    Task<> Hide() override;
    void HideForce() override { GetGameObject().SetActive(false); }
    void Dispose() override;

private:
    void OnValidate() override;

    Ref<ScrollSnap> _scrollSnap;
    TemplateOf<InventoryItem> _itemTemplate;
    Ref<Transform> _inventoryItemsContainer;
    Ref<BuildMenuController> _buildMenuController;
    // Filled by `Init` in the order of the item data.
    std::vector<Ref<InventoryItem>> _inventoryItems;
};

}  // namespace game
