#include "game/battle/veteran/states/SoldierHidingReloadState.h"

#include "engine/base/Random.h"

namespace game {

void SoldierHidingReloadState::OnEnter() {
    InitReload();
    Animations().PlayCrouch();
    _baseAI.SetHiding(true);
}

void SoldierHidingReloadState::OnLogic() {
    // Rolled on every tick, hence the narrow band.
    if (RollsRetreat(Random::Value(), 0.305f)) {
        Retreat();
    } else {
        ReloadStep();
    }
}

}  // namespace game
