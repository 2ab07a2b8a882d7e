#pragma once

#include "game/battle/veteran/states/DecisionTimer.h"
#include "game/battle/veteran/states/SoldierStateBase.h"
#include "game/core/Prelude.h"

namespace game {

/// Walks to a place behind cover, or retreats. Whoever changes to this state then sets its target.
class SoldierMoveToCover : public SoldierStateBase {
public:
    using SoldierStateBase::SoldierStateBase;

    void SetTargetPos(float x);
    /// Sets the target 2 to 5 units behind the soldier.
    void SetMovingBack();

private:
    void OnEnter() override;
    void OnLogic() override;
    bool NewDecisionMade();
    void Arrive();

    DecisionTimer _decisions{0.35f, 1.0f};
    float _targetX = 0.0f;
    float _speed = 2.5f;
    bool _seekingPos = false;
    bool _movingBack = false;
};

}  // namespace game
