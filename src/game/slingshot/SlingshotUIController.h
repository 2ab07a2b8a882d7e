#pragma once

#include "engine/content/Fields.h"
#include "game/core/GameModeUIController.h"
#include "game/entities/actions/GlobalActionsManager.h"

namespace game {

/// The part of the slingshot mode's HUD that outlasts its levels: the way home.
class SlingshotUIController : public GameModeUIController {
public:
    static void Describe(Fields<SlingshotUIController>& fields) {
        fields.Operation("GoHome", &SlingshotUIController::GoHome);
    }

    void GoHome() const { GlobalActionsManager::GoHome(); }
};

}  // namespace game
