#pragma once

#include "game/core/GameModeControllerBase.h"
#include "game/slingshot/flow/RazirEvidadisLevelsManager.h"

namespace game {

/// The slingshot mode. Making it builds the level that the player has reached.
class RazirEvidadisGameModeController : public GameModeControllerBase {
public:
    RazirEvidadisGameModeController(const RazirEvidadisConfiguration& configuration, TouchManager& touchManager,
                                    CameraController& cameraController, IParticlesManager& particlesManager,
                                    RazirEvidadisPopupManager& popupManager)
        : _levelManager(configuration, touchManager, cameraController, particlesManager, popupManager) {}

private:
    RazirEvidadisLevelsManager _levelManager;
};

}  // namespace game
