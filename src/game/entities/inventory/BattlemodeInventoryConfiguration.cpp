/*
 * Adds the list of battle objects to the inventory's content fields; the inherited validation
 * reaches those items through `GetInventoryDictionary`.
 */
#include "game/entities/inventory/BattlemodeInventoryConfiguration.h"

#include "engine/content/Fields.h"

namespace game {

void BattlemodeInventoryConfiguration::Describe(Fields<BattlemodeInventoryConfiguration>& fields) {
    fields.Base<InventoryConfiguration>();
    fields.Setting("battleModeObjects", &BattlemodeInventoryConfiguration::BattleModeObjects);
}

}  // namespace game
