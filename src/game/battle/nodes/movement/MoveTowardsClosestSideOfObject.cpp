/*
 * Sets a goal just short of the target at the start and walks there, without following a target
 * that moves.
 */
#include "game/battle/nodes/movement/MoveTowardsClosestSideOfObject.h"

#include "engine/ai/trees/TreeFields.h"

namespace game {

void MoveTowardsClosestSideOfObject::Describe(Fields<MoveTowardsClosestSideOfObject>& fields) {
    fields.Base<MoveAction>();
    fields.Setting("target", &MoveTowardsClosestSideOfObject::_target);
    fields.Setting("taskToCompleteOnceReachedTarget",
                   &MoveTowardsClosestSideOfObject::_taskToCompleteOnceReachedTarget);
}

void MoveTowardsClosestSideOfObject::OnStart() {
    _approached = _target.Get();
    // The action is not ended here; the next OnUpdate finds no object and fails it.
    if (!_approached) return;
    const float x = _approached->Position().x;
    // With the target at 10, the soldier at 2 and a distance of 0.1, the goal is 9.9.
    HeadFor(x + _keepDistance.Get() * static_cast<float>(Sign(BodyX() - x)));
}

void MoveTowardsClosestSideOfObject::OnUpdate() {
    if (!_approached) {
        EndAction(false);
        return;
    }
    if (!MoveAndArrive()) return;
    Log::Debug("Agent reached destination");
    if (!_taskToCompleteOnceReachedTarget) return;
    _taskToCompleteOnceReachedTarget->Execute();
    // Reset straight after its single tick, so the next arrival starts it afresh.
    _taskToCompleteOnceReachedTarget->Reset();
}

}  // namespace game
