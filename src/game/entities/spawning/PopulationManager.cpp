/*
 * Keeps the population sum in step with spawns by listening to the spawner; deletions have to be
 * reported through EntityDeleted.
 */
#include "game/entities/spawning/PopulationManager.h"

namespace game {

PopulationManager::PopulationManager(ISpawner& spawner) : _spawner(spawner) {
    spawner.OnSpawn.Add(this, &PopulationManager::EntitySpawned);
}

void PopulationManager::Dispose() {
    if (_spawner) _spawner->OnSpawn.RemoveAll(this);
    PopulationChanged.Clear();
    ObjectSpawned.Clear();
    TriedSpawningAbovePopulationLimit.Clear();
}

void PopulationManager::EntitySpawned(const SpawnableEntity& entity) {
    // Added before the events are raised, so listeners read the new sum.
    _currentPopulation += entity.PopulationCost();
    PopulationChanged.Raise();
    ObjectSpawned.Raise();
}

void PopulationManager::EntityDeleted(const SpawnableEntity& entity) {
    // The cost must still equal what was added at the spawn, or the sum drifts.
    _currentPopulation -= entity.PopulationCost();
    PopulationChanged.Raise();
}

}  // namespace game
