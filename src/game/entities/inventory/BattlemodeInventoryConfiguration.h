#pragma once

#include "game/entities/inventory/InventoryConfiguration.h"

namespace game {

/// The battle's items, all on the characters' tab.
class BattlemodeInventoryConfiguration : public InventoryConfiguration {
public:
    static void Describe(Fields<BattlemodeInventoryConfiguration>& fields);

    Dictionary GetInventoryDictionary() const override { return {{InventoryType::Characters, BattleModeObjects}}; }

    std::vector<InventoryItemData> BattleModeObjects;
};

}  // namespace game
