#pragma once

#include "game/battle/veteran/states/DecisionTimer.h"
#include "game/battle/veteran/states/SoldierStateBase.h"
#include "game/core/Prelude.h"

namespace game {

/// Fires at the weapon's rate, and now and then thinks of hiding, retreating or planning anew.
class SoldierShootingState : public SoldierStateBase {
public:
    using SoldierStateBase::SoldierStateBase;

    /// Starts the attack clip; the weapon fires on its event.
    void Shoot();
    /// Rolls for it; the wounded hide more often.
    static bool ShouldHide(float healthFraction);

private:
    void OnEnter() override;
    void OnLogic() override;
    /// Tells whether the tick ends here.
    bool Decide();

    DecisionTimer _decisions{1.0f, 2.0f};
    float _timeSinceLastShot = 0.0f;  // the game time of the last shot
};

}  // namespace game
