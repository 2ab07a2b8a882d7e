#pragma once

#include <string>

#include "game/core/GameModeControllerBase.h"

namespace game {

/// Switches between the scenes and modes of the game.
class IGameModesManager : public Object {
public:
    virtual void LoadScene(const std::string& name) = 0;
    /// Closes the active mode first.
    virtual Task<> OpenGameMode(Ref<GameModeControllerBase> gameMode) = 0;
    virtual Task<> CloseActiveGameMode() = 0;
};

}  // namespace game
