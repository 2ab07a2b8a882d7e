#pragma once

#include <optional>
#include <string>

#include "game/entities/spawning/PopulationManager.h"
#include "game/entities/spawning/SpawnManagerBase.h"

namespace game {

class BuildMenuController;

/// Turns a tap in the sandbox into a new entity, within the population limit. A weapon tapped onto a character goes
/// straight into its hand.
class SpawnManager final : public SpawnManagerBase {
public:
    SpawnManager(const GeneralObjectSpawnConfiguration& configuration, ISpawner& spawner,
                 ISelectionManager& selectionManager, TouchManager& touchManager,
                 InteractionManager& interactionManager, PopulationManager& populationManager,
                 GameModeUIController& uiController, IParticlesManager& particlesManager,
                 GlobalActionsManager& globalActionsManager, BuildMenuController& buildMenuController,
                 const EntityColorsSO& entityColors);
    void Dispose() override;

    SpawnableEntity* SpawnEntity(const TemplateOf<SpawnableEntity>& objToSpawn,
                                 const SpawnParameters& parameters) override;
    /// Sends no analytics and leaves nothing to undo.
    SpawnableEntity* SpawnEntityWithID(const std::string& entityId, const Vec3& spawnPos, bool frozenByDefault,
                                       bool invincible) override;

    /// Raised after each spawn by a tap.
    Event<> OnSpawnEvent;

private:
    void HandleTouchStarted(const TouchDTO& touch) { _touchStartedDTO = touch; }
    void HandleTouch2Started() { _twoTouchesWereOn = true; }
    void HandleTouch2Ended() { _twoTouchesWereOn = false; }
    void HandleTap(const TouchDTO& touch) override;

    void SpawnSelected(const TouchDTO& press);
    void HandEffectsToBlasts(const SpawnableEntity& entity) const;
    SpawnOptions Options() const;

    Ref<PopulationManager> _populationManager;
    Ref<BuildMenuController> _buildMenuController;
    const EntityColorsSO* _entityColors;
    std::optional<TouchDTO> _touchStartedDTO;  // a tap is judged by its press, not by its release
    bool _twoTouchesWereOn = false;
};

}  // namespace game
