/*
 * Gives the movement nodes a common way to drive the mover: HeadFor sets the goal, and
 * MoveAndArrive then advances toward it on each tick.
 */
#include "game/battle/nodes/movement/MoveAction.h"

#include "engine/ai/trees/TreeFields.h"

namespace game {

void MoveAction::Describe(Fields<MoveAction>& fields) {
    fields.Base<ActionOn<RBMoveToTarget>>();
    fields.Setting("speed", &MoveAction::_speed, Range::AtLeast(0));
    fields.Setting("keepDistance", &MoveAction::_keepDistance, Range::AtLeast(0));
}

void MoveAction::HeadFor(float x, LayerMask obstacles, LayerMask enemies) const {
    // The goal keeps the body's own height, so only x is steered.
    const Vec2 goal{x, Agent().RB().Position().y};
    // An empty obstacle mask also leaves the enemies and the keep distance unused.
    if (obstacles.IsEmpty()) {
        Agent().SetLocation(goal, _speed.Get());
    } else {
        Agent().SetLocation(goal, _speed.Get(), obstacles | enemies, _keepDistance.Get());
    }
}

bool MoveAction::MoveAndArrive() {
    Agent().Move();
    if (Agent().ReachedDestination()) EndAction(true);
    return Agent().ReachedDestination();
}

void MoveAction::OnStop() {
    if (Agent().GetGameObject().IsActive()) Agent().Reset();
}

}  // namespace game
