/*
 * Switches modes in strict sequence: the old mode's Close is awaited before the new mode's Open
 * starts.
 */
#include "game/core/GameModesManager.h"

namespace game {

Task<> GameModesManager::OpenGameMode(Ref<GameModeControllerBase> gameMode) {
    co_await CloseActiveGameMode();
    co_await gameMode->Open();
    _activeGameMode = gameMode;
}

Task<> GameModesManager::CloseActiveGameMode() {
    if (_activeGameMode) co_await _activeGameMode->Close();
}

}  // namespace game
