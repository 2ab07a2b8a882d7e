/*
 * Connects taps and undo to spawning, and looks up the template for an item id. A derived class
 * decides in HandleTap what to spawn and passes the new entity to PlaceTapped, which initialises
 * it and remembers it for UndoSpawn.
 */
#include "game/entities/spawning/SpawnManagerBase.h"

#include <utility>

#include "game/services/AnalyticsManager.h"

namespace game {

SpawnManagerBase::SpawnManagerBase(const GeneralObjectSpawnConfiguration& configuration, ISpawner& spawner,
                                   ISelectionManager& selectionManager, GlobalActionsManager& globalActionsManager,
                                   EntityServices services)
    : _spawner(spawner),
      _selectionManager(selectionManager),
      _globalActionsManager(globalActionsManager),
      _services(std::move(services)),
      _spawnableObjects(configuration.SpawnableObjects()) {
    // HandleTap is virtual, so a tap reaches the derived class's version. The table above is built
    // first, and a faulty one throws before any handler is registered.
    _services.touchManager->OnTouchTapEvent.Add(this, &SpawnManagerBase::HandleTap);
    _globalActionsManager->OnUndo.Add(this, &SpawnManagerBase::UndoSpawn);
}

void SpawnManagerBase::Dispose() {
    _services.touchManager->OnTouchTapEvent.RemoveAll(this);
    _globalActionsManager->OnUndo.RemoveAll(this);
}

TemplateOf<SpawnableEntity> SpawnManagerBase::GetEntityWithId(const std::optional<std::string>& id) const {
    if (!id) {
        Log::Error("ID is null");
        return {};
    }
    const auto found = _spawnableObjects.find(*id);
    if (found == _spawnableObjects.end()) {
        Log::Error("Object with id:{} was not found.", *id);
        return {};
    }
    return found->second;
}

void SpawnManagerBase::PlaceTapped(SpawnableEntity& entity, const SpawnOptions& options) {
    // The selection is read at placement, so it must still be the item that was spawned when this
    // runs.
    const std::optional<std::string>& id = _selectionManager->SelectedInventoryObject();
    if (AnalyticsManager::Instance && id) AnalyticsManager::Instance->LogSpawnEvent(*id);
    entity.Init(_services, options);
    entity.SetGhostMode(true);
    // One entity is remembered at a time; the next tap's entity replaces it and puts this one out
    // of undo's reach.
    _lastSpawnedEntity = entity.GetReference();
}

void SpawnManagerBase::UndoSpawn() {
    // The record is emptied as it is read, so the same entity is not destroyed twice.
    if (const auto entity = std::exchange(_lastSpawnedEntity, nullptr)) Destroy(entity->GetGameObject());
}

}  // namespace game
