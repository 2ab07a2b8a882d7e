#pragma once

#include <string>

#include "engine/ui/RectTransform.h"
#include "game/entities/inventory/InventoryConfiguration.h"
#include "game/ui/build_menu/SelectableButton.h"

namespace game {

class InventoryUIController;

/// The button that chooses one item. Its object is named after the item's id.
class InventoryItem : public SelectableButton {
public:
    static void Describe(Fields<InventoryItem>& fields);

    void Init(InventoryUIController& page, const InventoryItemData& data);

private:
    void OnClick() override;
    void AdjustIcon(const InventoryItemData& data) const;

    std::string _itemId;
    Ref<InventoryUIController> _inventoryUIController;
};

}  // namespace game
