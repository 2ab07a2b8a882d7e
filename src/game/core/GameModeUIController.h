#pragma once

#include "game/core/Prelude.h"

namespace game {

/// Base of each mode's HUD. A scene binds its HUD under this type, and every spawned entity receives it.
class GameModeUIController : public Component {
protected:
    GameModeUIController() = default;
};

}  // namespace game
