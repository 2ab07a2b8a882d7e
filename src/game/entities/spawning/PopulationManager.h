/*
 * Tracks how much of a fixed population budget is in use and tells listeners about changes. It
 * reports whether a spawn fits but blocks nothing itself, so callers ask before they spawn.
 */
#pragma once

#include "game/entities/spawning/ISpawner.h"

namespace game {

/// Sums the costs of the spawned entities against the scene's limit. Bind it with `ToNew<PopulationManager, ISpawner>`.
class PopulationManager final : public Object, public IDisposable {
public:
    explicit PopulationManager(ISpawner& spawner);
    void Dispose() override;

    static constexpr int PopulationLimit() { return 100; }
    int CurrentPopulation() const { return _currentPopulation; }
    // Reaching the limit exactly is allowed: at 95, a cost of 5 fits and a cost of 6 does not.
    bool CanSpawn(int spawnCost) const { return _currentPopulation + spawnCost <= PopulationLimit(); }
    bool AtPopulationLimit() const { return _currentPopulation >= PopulationLimit(); }

    void EntitySpawned(const SpawnableEntity& entity);
    void EntityDeleted(const SpawnableEntity& entity);
    void TriedSpawningAtPopulationLimit() const { TriedSpawningAbovePopulationLimit.Raise(); }

    Event<> PopulationChanged;
    Event<> ObjectSpawned;
    Event<> TriedSpawningAbovePopulationLimit;

private:
    int _currentPopulation = 0;
    Ref<ISpawner> _spawner;
};

}  // namespace game
