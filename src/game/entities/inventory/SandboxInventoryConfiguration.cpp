/*
 * Exposes the sandbox's six item lists to content and gathers them into one dictionary keyed by
 * tab. The tabs themselves come from the base class, whose fields are described first.
 */
#include "game/entities/inventory/SandboxInventoryConfiguration.h"

#include "engine/content/Fields.h"

namespace game {

void SandboxInventoryConfiguration::Describe(Fields<SandboxInventoryConfiguration>& fields) {
    fields.Base<InventoryConfiguration>();
    fields.Setting("characters", &SandboxInventoryConfiguration::Characters);
    fields.Setting("weapons", &SandboxInventoryConfiguration::Weapons);
    fields.Setting("props", &SandboxInventoryConfiguration::Props);
    fields.Setting("explosives", &SandboxInventoryConfiguration::Explosives);
    fields.Setting("buildingBlocks", &SandboxInventoryConfiguration::BuildingBlocks);
    fields.Setting("machinery", &SandboxInventoryConfiguration::Machinery);
}

InventoryConfiguration::Dictionary SandboxInventoryConfiguration::GetInventoryDictionary() const {
    // The map is built anew on each call and holds copies of the lists. A list left empty still
    // gets its key, with an empty vector behind it.
    return {
        {InventoryType::Characters, Characters},
        {InventoryType::Weapons, Weapons},
        {InventoryType::Props, Props},
        {InventoryType::Explosives, Explosives},
        {InventoryType::BuildingBlocks, BuildingBlocks},
        {InventoryType::Machinery, Machinery},
    };
}

}  // namespace game
