/*
 * Declares the battle's version of the spawn manager, which adds no state of its own and works
 * through the spawner and selection manager held by its base. The class is final and overrides
 * three steps: spawning from a template, spawning by id, and reacting to a tap.
 */
#pragma once

#include <string>

#include "engine/content/Template.h"
#include "game/core/GameModeUIController.h"
#include "game/core/Prelude.h"
#include "game/core/TouchDTO.h"
#include "game/core/TouchManager.h"
#include "game/effects/IParticlesManager.h"
#include "game/entities/SpawnableEntity.h"
#include "game/entities/actions/GlobalActionsManager.h"
#include "game/entities/interaction/ISelectionManager.h"
#include "game/entities/interaction/InteractionManager.h"
#include "game/entities/spawning/GeneralObjectSpawnConfiguration.h"
#include "game/entities/spawning/ISpawner.h"
#include "game/entities/spawning/SpawnManagerBase.h"

namespace game {

/// Spawns the chosen item wherever the battlefield is tapped. Sides and their cap are the map's business.
class BattleModeSpawnManager final : public SpawnManagerBase {
public:
    // The spawner and the selection manager are used long after construction, so both must outlive
    // this object. BattleSpawnInstaller lists the dependencies in this same parameter order, and
    // the two have to change together.
    BattleModeSpawnManager(const GeneralObjectSpawnConfiguration& configuration, ISpawner& spawner,
                           ISelectionManager& selectionManager, TouchManager& touchManager,
                           InteractionManager& interactionManager, GameModeUIController& uiController,
                           IParticlesManager& particleManager, GlobalActionsManager& globalActionsManager);

    // Returns null when spawning fails with a standard exception, which is logged and not passed
    // on, so callers must check the result.
    SpawnableEntity* SpawnEntity(const TemplateOf<SpawnableEntity>& objToSpawn,
                                 const SpawnParameters& parameters) override;
    /// Throws `NotImplemented`: the battle spawns by tap only.
    SpawnableEntity* SpawnEntityWithID(const std::string& entityId, const Vec3& spawnPos, bool frozenByDefault,
                                       bool invincible) override;

private:
    void HandleTap(const TouchDTO& touch) override;
};

}  // namespace game
