/*
 * Takes five configuration assets from content and binds each to its type in the container.
 * Describe ties the setting names to the fields, OnValidate requires all five to be set, and
 * InstallBindings hands them over.
 */
#include "game/app/ConfigurationsInstaller.h"

#include "engine/content/Fields.h"
#include "engine/inject/Container.h"
#include "game/core/NeededSettings.h"

namespace game {

void ConfigurationsInstaller::Describe(Fields<ConfigurationsInstaller>& fields) {
    fields.Setting("inventoryConfiguration", &ConfigurationsInstaller::_inventoryConfiguration);
    fields.Setting("itemActionsConfiguration", &ConfigurationsInstaller::_itemActionsConfiguration);
    fields.Setting("weaponManagerConfiguration", &ConfigurationsInstaller::_weaponManagerConfiguration);
    fields.Setting("objectSpawnConfiguration", &ConfigurationsInstaller::_objectSpawnConfiguration);
    fields.Setting("globalActionsConfiguration", &ConfigurationsInstaller::_globalActionsConfiguration);
}

// The names repeat those in Describe, so a setting renamed there must be renamed here too.
void ConfigurationsInstaller::OnValidate() {
    RequireSettings({{"inventoryConfiguration", _inventoryConfiguration},
                     {"itemActionsConfiguration", _itemActionsConfiguration},
                     {"weaponManagerConfiguration", _weaponManagerConfiguration},
                     {"objectSpawnConfiguration", _objectSpawnConfiguration},
                     {"globalActionsConfiguration", _globalActionsConfiguration}});
}

// A further configuration needs an entry in all three methods: without one in OnValidate, a null
// asset could get as far as ToAsset.
void ConfigurationsInstaller::InstallBindings(Container& container) {
    container.Bind<InventoryConfiguration>().ToAsset(_inventoryConfiguration);
    container.Bind<ItemActionsConfiguration>().ToAsset(_itemActionsConfiguration);
    container.Bind<WeaponManagerConfiguration>().ToAsset(_weaponManagerConfiguration);
    // The setting is called objectSpawnConfiguration, but the type to ask the container for is
    // GeneralObjectSpawnConfiguration.
    container.Bind<GeneralObjectSpawnConfiguration>().ToAsset(_objectSpawnConfiguration);
    container.Bind<GlobalActionsConfiguration>().ToAsset(_globalActionsConfiguration);
}

}  // namespace game
