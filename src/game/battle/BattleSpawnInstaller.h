/*
 * Declares the installer that supplies a battle scene's own bindings. It keeps two kinds of
 * settings: references to objects, the spawner and the fight HUD, and read-only pointers to
 * configuration assets. All five are required by OnValidate before they can be bound.
 */
#pragma once

#include "engine/inject/Container.h"
#include "engine/inject/Contracts.h"
#include "game/battle/hud/UIFightManager.h"
#include "game/core/Prelude.h"
#include "game/entities/actions/ActionsConfiguration.h"
#include "game/entities/inventory/InventoryConfiguration.h"
#include "game/entities/spawning/GeneralObjectSpawnConfiguration.h"
#include "game/entities/spawning/SpawnerBase.h"

namespace game {

/// The battle scene's spawning, HUD, configurations and action services.
class BattleSpawnInstaller : public Installer {
public:
    static void Describe(Fields<BattleSpawnInstaller>& fields);
    void InstallBindings(Container& container) override;

private:
    void OnValidate() override;

    // Held by its base class, so any spawner derived from it can be set here.
    Ref<SpawnerBase> _spawner;
    const GeneralObjectSpawnConfiguration* _objectSpawnConfiguration = nullptr;
    const InventoryConfiguration* _inventoryConfiguration = nullptr;
    const GlobalActionsConfiguration* _globalActionsConfiguration = nullptr;
    Ref<UIFightManager> _uiManager;
};

}  // namespace game
