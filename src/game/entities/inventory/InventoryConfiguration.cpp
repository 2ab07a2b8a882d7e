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

}  // namespace game
