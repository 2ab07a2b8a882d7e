/*
 * Begins the fight on entry if the map reports that it has started, and otherwise leaves a
 * listener with the fight UI to begin it later.
 */
#include "game/battle/veteran/states/SoldierIdleState.h"

#include "game/battle/hud/UIFightManager.h"
#include "game/battle/map/MapManager.h"

namespace game {

void SoldierIdleState::OnEnter() {
    Animations().PlayIdle();
    if (MapManager::Instance->HasFightStarted()) {
        FightStarted();
    } else if (UIFightManager::Instance) {
        UIFightManager::Instance->RegisterFightListener(this, &SoldierIdleState::FightStarted);
        _registeredForFightStart = true;
    }
}

void SoldierIdleState::OnExit() {
    // Without this, a start announced later would still call a state that has been left.
    if (_registeredForFightStart && UIFightManager::Instance) {
        UIFightManager::Instance->RemoveFightListener(this, &SoldierIdleState::FightStarted);
    }
}

}  // namespace game
