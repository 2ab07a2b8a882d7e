#pragma once

#include "game/core/IGameModesManager.h"

namespace game {

/// Loads scenes by name and remembers the open mode, for the whole run.
class GameModesManager final : public IGameModesManager {
public:
    void LoadScene(const std::string& name) override { Scene::Load(name); }
    Task<> OpenGameMode(Ref<GameModeControllerBase> gameMode) override;
    Task<> CloseActiveGameMode() override;

private:
    Ref<GameModeControllerBase> _activeGameMode;
};

}  // namespace game
