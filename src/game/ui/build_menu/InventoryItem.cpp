/*
 * Turns one item's data into a button on a page. `Init` stores the id and the page before
 * `Prepare` hooks up the click, which then reports both button and id to that page.
 */
#include "game/ui/build_menu/InventoryItem.h"

#include "engine/content/Fields.h"
#include "game/ui/build_menu/InventoryUIController.h"

namespace game {

void InventoryItem::Describe(Fields<InventoryItem>& fields) {
    fields.Base<SelectableButton>();
    fields.State("itemId", &InventoryItem::_itemId);
}

void InventoryItem::Init(InventoryUIController& page, const InventoryItemData& data) {
    _itemId = data.Id;
    _inventoryUIController = &page;
    AdjustIcon(data);
    Prepare(data.Id, data.Icon);
}

void InventoryItem::OnClick() {
    _inventoryUIController->OnInventoryItemClick(*this, _itemId);
}

// Size and offset are added to what the icon already has, so a second call would add them again. A
// width of 100 with 5 extra per side becomes 100 + 2 * 5 = 110.
void InventoryItem::AdjustIcon(const InventoryItemData& data) const {
    auto& rect = _icon->RequireComponent<RectTransform>();
    rect.SetSizeDelta(rect.SizeDelta() + 2.0f * data.ExtraSizeOnSides);
    rect.SetAnchoredPosition(rect.AnchoredPosition() + data.OffsetAmount);

    Transform& transform = _icon->GetTransform();
    const Vec3 scale = transform.LocalScale();
    transform.SetLocalEulerAngles({0.0f, 0.0f, data.RotationAngle});
    // Flipping mirrors x. The icon's own x scale is replaced by 1 or -1, while y and z are kept.
    transform.SetLocalScale({data.Flipped ? -1.0f : 1.0f, scale.y, scale.z});
}

}  // namespace game
