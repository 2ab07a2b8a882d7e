/*
 * Dispatches the global actions: undo is passed on to the listeners of OnUndo, the flip changes a
 * flag that others read, and clearing or going home changes the scene.
 */
#include "game/entities/actions/GlobalActionsManager.h"

#include "game/core/GlobalGameManager.h"
#include "game/services/AnalyticsManager.h"

namespace game {

void GlobalActionsManager::PerformAction(GlobalActionType actionType) {
    switch (actionType) {
        case GlobalActionType::Undo:
            OnUndo.Raise();
            return;
        case GlobalActionType::OpenSettings:
            Log::Debug("{}", 2);
            return;
        case GlobalActionType::GoHome:
            GoHome();
            return;
        case GlobalActionType::ClearSpace:
            Scene::Reload();
            return;
        case GlobalActionType::GlobalFlip:
            _entityFlipped = !_entityFlipped;
            return;
    }
    // Every named action returns above, so only a value cast from outside the enum, such as 5,
    // gets here.
    throw ArgumentOutOfRange("actionType", static_cast<int>(actionType));
}

void GlobalActionsManager::GoHome() {
    // The services are optional, and both are told before the menu scene is requested.
    if (AnalyticsManager::Instance) AnalyticsManager::Instance->LogModeStatusChange(false);
    if (GlobalGameManager::Instance) GlobalGameManager::Instance->SetCurrentMode("");
    Scene::Load("MainMenuScene");
}

}  // namespace game
