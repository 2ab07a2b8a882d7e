#pragma once

#include "game/core/GameModeUIController.h"
#include "game/core/IGameModeController.h"

namespace game {

/// Base of a mode's controller: opening the mode enables its HUD, and closing it disables it.
class GameModeControllerBase : public Object, public IGameModeController {
public:
    Task<> Open() override;
    Task<> Close() override;
    void Dispose() override {}

protected:
    explicit GameModeControllerBase(Ref<GameModeUIController> ui = nullptr) : _ui(std::move(ui)) {}

    Ref<GameModeUIController> _ui;  // unset in a mode without one
};

}  // namespace game
