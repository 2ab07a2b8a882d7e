/*
 * Chases the object read at the start by giving the mover its current x before each move, so the
 * goal follows an object that moves.
 */
#include "game/battle/nodes/movement/MoveTowardsObjectAction.h"

#include "engine/ai/trees/TreeFields.h"

namespace game {

void MoveTowardsObjectAction::Describe(Fields<MoveTowardsObjectAction>& fields) {
    fields.Base<MoveAction>();
    fields.Setting("target", &MoveTowardsObjectAction::_target);
}

void MoveTowardsObjectAction::OnUpdate() {
    if (!_followed) {
        EndAction(false);
        return;
    }
    HeadFor(_followed->Position().x);
    MoveAndArrive();
}

}  // namespace game
