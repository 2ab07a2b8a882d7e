#pragma once

#include <optional>
#include <string>

#include "game/entities/actions/GlobalActionsManager.h"
#include "game/entities/interaction/ISelectionManager.h"
#include "game/entities/spawning/GeneralObjectSpawnConfiguration.h"
#include "game/entities/spawning/ISpawnManager.h"

namespace game {

/// The steps that the spawn managers of all modes share. It listens to taps and to undo.
class SpawnManagerBase : public ISpawnManager, public IDisposable {
public:
    void UndoSpawn() override;
    void Dispose() override;

    /// Logs an error and gives an unset template for a missing or unknown id.
    TemplateOf<SpawnableEntity> GetEntityWithId(const std::optional<std::string>& id) const;
    TemplateOf<SpawnableEntity> SetSpawnableToSelectedEntity() const {
        return GetEntityWithId(_selectionManager->SelectedInventoryObject());
    }

protected:
    SpawnManagerBase(const GeneralObjectSpawnConfiguration& configuration, ISpawner& spawner,
                     ISelectionManager& selectionManager, GlobalActionsManager& globalActionsManager,
                     EntityServices services);

    virtual void HandleTap(const TouchDTO& touch) = 0;

    /// What follows a tap's spawn of the selected item: analytics, `Init`, ghost mode and the record for undo.
    void PlaceTapped(SpawnableEntity& entity, const SpawnOptions& options);

    Ref<ISpawner> _spawner;
    Ref<ISelectionManager> _selectionManager;
    Ref<GlobalActionsManager> _globalActionsManager;
    EntityServices _services;

private:
    GeneralObjectSpawnConfiguration::Table _spawnableObjects;
    Ref<SpawnableEntity> _lastSpawnedEntity;
};

}  // namespace game
