#pragma once

#include "engine/physics3d/Collider.h"
#include "game/battle/veteran/states/DecisionTimer.h"
#include "game/battle/veteran/states/SoldierStateBase.h"
#include "game/core/Prelude.h"

namespace game {

/// The main decision: advance, make for cover, shoot from where the soldier stands, or hide.
class SoldierPlanningMovementState : public SoldierStateBase {
public:
    using SoldierStateBase::SoldierStateBase;

private:
    void OnEnter() override;
    void OnLogic() override;
    void AdvanceOrHide() const;
    void MakeFor(const Collider& obstacle) const;

    DecisionTimer _decisions{0.35f, 1.0f};
};

}  // namespace game
