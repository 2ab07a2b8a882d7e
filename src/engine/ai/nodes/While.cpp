/*
 * Lets a condition guard a child on every tick, interrupting the child once it fails.
 */
#include "engine/ai/nodes/While.h"

#include "engine/ai/trees/TreeFields.h"
#include "engine/base/Errors.h"

namespace engine {

void While::Describe(Fields<While>& fields) {
    fields.Base<Decorator>();
    fields.Setting("condition", &While::_condition);
}

void While::OnInit() {
    // Rejected here because the later steps dereference both without a test.
    if (!_condition || !_child) throw ContentError("a While needs a condition and a child");
}

Status While::OnExecute() {
    // Resting marks a fresh run; OnReset disables the condition again.
    if (GetStatus() == Status::Resting) _condition->Enable();
    if (_condition->Holds()) return _child->Execute();
    _child->Reset();
    return Status::Failure;
}

}  // namespace engine
