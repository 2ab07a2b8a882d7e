/*
 * Fills a page with item buttons and passes their clicks to the build menu, which keeps track of
 * the choice. `Init` must come before a click, as it stores the menu. Showing and hiding switch
 * the page's object on and off, so the buttons stay built in between.
 */
#include "game/ui/build_menu/InventoryUIController.h"

#include "engine/content/Fields.h"
#include "game/core/NeededSettings.h"
#include "game/ui/build_menu/BuildMenuController.h"

namespace game {

void InventoryUIController::Describe(Fields<InventoryUIController>& fields) {
    fields.Setting("scrollSnap", &InventoryUIController::_scrollSnap);
    fields.Setting("itemTemplate", &InventoryUIController::_itemTemplate);
    fields.Setting("inventoryItemsContainer", &InventoryUIController::_inventoryItemsContainer);
}

void InventoryUIController::OnValidate() {
    RequireSettings({{"scrollSnap", _scrollSnap},
                     {"itemTemplate", _itemTemplate},
                     {"inventoryItemsContainer", _inventoryItemsContainer}});
}

void InventoryUIController::Init(BuildMenuController& menu, const std::vector<InventoryItemData>& items) {
    _buildMenuController = &menu;
    _inventoryItems.clear();
    for (const InventoryItemData& data : items) {
        InventoryItem& item = Instantiate(_itemTemplate, {.parent = &*_inventoryItemsContainer});
        // This also activates the new button, through `Prepare`, so the template itself may be
        // kept inactive.
        item.Init(*this, data);
        _inventoryItems.emplace_back(&item);
    }
}

void InventoryUIController::OnInventoryItemClick(InventoryItem& item, const std::string& itemId) {
    Log::Debug("Clicked the inventory item {}", itemId);
    // The button goes along with the id, so that the menu can compare it with the item chosen
    // before.
    _buildMenuController->SelectInventoryItem(&item, itemId);
}

// Nothing is awaited here, so there is no wait to cancel and the token goes unused.
Task<> InventoryUIController::Show(CancellationToken /*token*/) {
    _scrollSnap->RefreshButtons();
    GetGameObject().SetActive(true);
    co_return;
}

// There is no closing animation to wait for, so this does the same as `HideForce` and finishes.
Task<> InventoryUIController::Hide() {
    HideForce();
    co_return;
}

void InventoryUIController::Dispose() {
    for (const auto& item : _inventoryItems) item->Dispose();
}

}  // namespace game
