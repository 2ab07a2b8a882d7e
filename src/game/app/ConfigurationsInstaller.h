/*
 * Declares an installer that carries five read-only configuration assets, covering the inventory,
 * item actions, weapon manager, object spawning and global actions. OnValidate is its hook for
 * checking them and InstallBindings the one for handing them to a container.
 */
#pragma once

#include "engine/inject/Contracts.h"
#include "game/entities/actions/ActionsConfiguration.h"
#include "game/entities/inventory/InventoryConfiguration.h"
#include "game/entities/inventory/WeaponManagerConfiguration.h"
#include "game/entities/spawning/GeneralObjectSpawnConfiguration.h"

namespace game {

/// Binds the assets that say what the sandbox offers.
class ConfigurationsInstaller : public Installer {
public:
    static void Describe(Fields<ConfigurationsInstaller>& fields);
    void InstallBindings(Container& container) override;

private:
    void OnValidate() override;

    // Like the four pointers below, this is null until something sets it, so code here must not
    // dereference it before validation.
    const InventoryConfiguration* _inventoryConfiguration = nullptr;
    const ItemActionsConfiguration* _itemActionsConfiguration = nullptr;
    const WeaponManagerConfiguration* _weaponManagerConfiguration = nullptr;
    const GeneralObjectSpawnConfiguration* _objectSpawnConfiguration = nullptr;
    const GlobalActionsConfiguration* _globalActionsConfiguration = nullptr;
};

}  // namespace game
