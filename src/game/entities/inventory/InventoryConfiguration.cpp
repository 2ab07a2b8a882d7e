/*
 * Declares the content fields of the inventory's tabs and items, and rejects a configuration with
 * gaps in it. Every tab needs an icon, and every item needs an id and an icon.
 */
#include "game/entities/inventory/InventoryConfiguration.h"

#include "engine/content/Fields.h"
#include "engine/render/Sprite.h"

namespace game {

void TabData::Describe(Fields<TabData>& fields) {
    fields.Setting("tabIcon", &TabData::TabIcon);
    fields.Setting("tabType", &TabData::TabType);
}

void InventoryItemData::Describe(Fields<InventoryItemData>& fields) {
    fields.Setting("id", &InventoryItemData::Id);
    fields.Setting("icon", &InventoryItemData::Icon);
    fields.Setting("rotationAngle", &InventoryItemData::RotationAngle);
    fields.Setting("extraSizeOnSides", &InventoryItemData::ExtraSizeOnSides);
    fields.Setting("offsetAmount", &InventoryItemData::OffsetAmount);
    fields.Setting("flipped", &InventoryItemData::Flipped);
}

void InventoryConfiguration::Describe(Fields<InventoryConfiguration>& fields) {
    fields.Setting("tabs", &InventoryConfiguration::Tabs);
}

void InventoryConfiguration::OnValidate() {
    for (const TabData& tab : Tabs) {
        if (tab.TabIcon == nullptr) throw ContentError("the tab " + NameOf(tab.TabType) + " needs a tabIcon");
    }
    // The call is virtual, so a subclass that supplies its own dictionary has its items checked
    // without overriding this method. Tabs and dictionary are checked separately; a tab without
    // items passes.
    for (const auto& [tab, items] : GetInventoryDictionary()) {
        for (const InventoryItemData& item : items) {
            // The id is checked first because the next message names the item by it; an item
            // without one can only be traced by its tab.
            if (item.Id.empty()) throw ContentError("an item of the tab " + NameOf(tab) + " needs an id");
            if (item.Icon == nullptr) throw ContentError("the item \"" + item.Id + "\" needs an icon");
        }
    }
}

}  // namespace game
