#pragma once

#include "game/battle/veteran/states/SoldierStateBase.h"
#include "game/core/Prelude.h"

namespace game {

/// Waits for the fight to start.
class SoldierIdleState : public SoldierStateBase {
public:
    using SoldierStateBase::SoldierStateBase;
    void FightStarted() const { _baseAI.BeginFight(); }

private:
    void OnEnter() override;
    void OnExit() override;

    bool _registeredForFightStart = false;
};

}  // namespace game
