#pragma once

#include "game/battle/veteran/states/SoldierStateBase.h"
#include "game/core/Prelude.h"

namespace game {

/// Crouches out of harm's way: for a second with a weapon, and for good without.
class SoldierHideState : public SoldierStateBase {
public:
    using SoldierStateBase::SoldierStateBase;

private:
    void OnEnter() override;
    void OnLogic() override;
    void OnExit() override { _baseAI.SetHiding(false); }

    float _timeToHide = 1.0f;
    float _elapsedTimeHidden = 0.0f;
};

}  // namespace game
