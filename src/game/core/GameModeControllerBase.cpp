/*
 * Switches the HUD on and off without awaiting anything; a mode without one does nothing.
 */
#include "game/core/GameModeControllerBase.h"

namespace game {

Task<> GameModeControllerBase::Open() {
    if (_ui) _ui->SetEnabled(true);
    co_return;
}

Task<> GameModeControllerBase::Close() {
    if (_ui) _ui->SetEnabled(false);
    co_return;
}

}  // namespace game
