/*
 * Changes to the cover state first and sets its target afterwards, because entering that state
 * sets none.
 */
#include "game/battle/veteran/states/SoldierStateBase.h"

#include "game/battle/veteran/states/SoldierMoveToCover.h"

namespace game {

void SoldierStateBase::MoveToCover(float x) const {
    ChangeTo(BasePlayerAI::MOVE_TO_COVER);
    Machine().GetState<SoldierMoveToCover>(BasePlayerAI::MOVE_TO_COVER).SetTargetPos(x);
}

void SoldierStateBase::Retreat() const {
    ChangeTo(BasePlayerAI::MOVE_TO_COVER);
    Machine().GetState<SoldierMoveToCover>(BasePlayerAI::MOVE_TO_COVER).SetMovingBack();
}

void SoldierStateBase::PlayWalk(int direction) const {
    // Facing 1, a move in direction -1 plays the backwards walk, so the soldier backs off without
    // turning round.
    if (direction == _baseAI.Facing()) {
        Animations().PlayWalkForward();
    } else {
        Animations().PlayWalkBackwards();
    }
}

}  // namespace game
