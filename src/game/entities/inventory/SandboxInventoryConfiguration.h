/*
 * Holds one item list for each build menu tab, filled from content and handed out together as a
 * dictionary.
 */
#pragma once

#include "game/entities/inventory/InventoryConfiguration.h"

namespace game {

/// The sandbox's items, on six tabs.
class SandboxInventoryConfiguration : public InventoryConfiguration {
public:
    static void Describe(Fields<SandboxInventoryConfiguration>& fields);

    Dictionary GetInventoryDictionary() const override;

    // A list's tab is fixed by GetInventoryDictionary, so a new list must be added there too.
    std::vector<InventoryItemData> Characters;
    std::vector<InventoryItemData> Weapons;
    std::vector<InventoryItemData> Props;
    std::vector<InventoryItemData> Explosives;
    std::vector<InventoryItemData> BuildingBlocks;
    std::vector<InventoryItemData> Machinery;
};

}  // namespace game
