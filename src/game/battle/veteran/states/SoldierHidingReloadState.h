#pragma once

#include "game/battle/veteran/states/SoldierReloadState.h"
#include "game/core/Prelude.h"

namespace game {

/// Reloads in a crouch, out of harm's way, and once in a while retreats instead.
class SoldierHidingReloadState : public SoldierReloadState {
public:
    using SoldierReloadState::SoldierReloadState;

private:
    void OnEnter() override;
    void OnLogic() override;
    void OnExit() override { _baseAI.SetHiding(false); }
};

}  // namespace game
