#include "game/battle/veteran/states/SoldierHideState.h"

#include "game/battle/veteran/BasePlayerAI.h"

namespace game {

void SoldierHideState::OnEnter() {
    Animations().PlayCrouch();
    _elapsedTimeHidden = 0.0f;
    _baseAI.SetHiding(true);
}

void SoldierHideState::OnLogic() {
    if (_baseAI.GetHeldWeaponManager().CurrentWeapon() == nullptr) return;
    if (_elapsedTimeHidden >= kTimeToHide) {
        ChangeTo(BasePlayerAI::SHOOT_ID);
    } else {
        _elapsedTimeHidden += Time::Delta();
    }
}

}  // namespace game
