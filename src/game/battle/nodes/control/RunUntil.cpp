/*
 * Ticks a child until a condition, checked before the child each time, ends the run.
 */
#include "game/battle/nodes/control/RunUntil.h"

#include "engine/ai/trees/TreeFields.h"

namespace game {

void RunUntil::Describe(Fields<RunUntil>& fields) {
    fields.Base<Decorator>();
    fields.Setting("endOnChildFailure", &RunUntil::_endOnChildFailure);
    fields.Setting("condition", &RunUntil::_condition);
}

Status RunUntil::OnExecute() {
    if (!_condition) return _child ? _child->Execute() : Status::Optional;
    // Enabled on the first tick only, so a condition that counts from its enabling, like
    // CustomTimeout, is not restarted.
    if (GetStatus() == Status::Resting) _condition->Enable();
    if (_condition->Holds()) return Status::Success;
    if (!_child) return Status::Running;

    // A finished child begins afresh, while a running one carries on.
    if (_child->GetStatus() != Status::Running) _child->Reset();
    const bool failed = _child->Execute() == Status::Failure;
    return failed && _endOnChildFailure ? Status::Success : Status::Running;
}

void RunUntil::OnReset() {
    if (_condition) _condition->Disable();
}

}  // namespace game
