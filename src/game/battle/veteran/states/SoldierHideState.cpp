/*
 * Adds up game time in the crouch and goes over to shooting once the wait is full. The test comes
 * before the addition, so the change falls on the tick after the one that fills the wait.
 */
#include "game/battle/veteran/states/SoldierHideState.h"

#include "engine/base/Random.h"
#include "game/battle/veteran/BasePlayerAI.h"

namespace game {

void SoldierHideState::OnEnter() {
    Animations().PlayCrouch();
    _timeToHide = static_cast<float>(Random::Range(1, 2));  // a whole number below 2: always one second
    _elapsedTimeHidden = 0.0f;
    _baseAI.SetHiding(true);
}

void SoldierHideState::OnLogic() {
    if (_baseAI.GetHeldWeaponManager().CurrentWeapon() == nullptr) return;
    if (_elapsedTimeHidden >= _timeToHide) {
        ChangeTo(BasePlayerAI::SHOOT_ID);
    } else {
        _elapsedTimeHidden += Time::Delta();
    }
}

}  // namespace game
