/*
 * Turns taps on the battlefield into spawned entities. HandleTap filters the touch, asks for the
 * template of the selected item, and passes it to SpawnEntity, which calls the spawner and turns
 * failures into a log line and a null result. Only an entity that was really made goes on to
 * PlaceTapped.
 */
#include "game/battle/BattleModeSpawnManager.h"

namespace game {

BattleModeSpawnManager::BattleModeSpawnManager(const GeneralObjectSpawnConfiguration& configuration, ISpawner& spawner,
                                               ISelectionManager& selectionManager, TouchManager& touchManager,
                                               InteractionManager& interactionManager,
                                               GameModeUIController& uiController, IParticlesManager& particleManager,
                                               GlobalActionsManager& globalActionsManager)
    : SpawnManagerBase(configuration, spawner, selectionManager, globalActionsManager,
                       {touchManager, interactionManager, uiController, particleManager}) {}

SpawnableEntity* BattleModeSpawnManager::SpawnEntity(const TemplateOf<SpawnableEntity>& objToSpawn,
                                                     const SpawnParameters& parameters) {
    try {
        // The spawner returns a reference, so a null result from this method can only mean that an
        // exception was caught below.
        return &_spawner->Spawn(objToSpawn, parameters);
    } catch (const MissingObject&) {
        Log::Info("Nothing Selected");
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
    return nullptr;
}

SpawnableEntity* BattleModeSpawnManager::SpawnEntityWithID(const std::string& /*entityId*/, const Vec3& /*spawnPos*/,
                                                           bool /*frozenByDefault*/, bool /*invincible*/) {
    throw NotImplemented("The battle does not spawn by id.");
}

void BattleModeSpawnManager::HandleTap(const TouchDTO& touch) {
    // Touches on the UI must not spawn anything behind it, and without a selected inventory object
    // there is nothing to spawn.
    if (touch.IsTouchUI || !_selectionManager->SelectedInventoryObject()) return;
    // Only the position is given, so the other spawn parameters keep their defaults.
    SpawnableEntity* entity = SpawnEntity(SetSpawnableToSelectedEntity(), {.Position = touch.TouchWorldPosition()});
    if (entity != nullptr) PlaceTapped(*entity, {});
}

}  // namespace game
