/*
 * Wraps a single child and alters when it runs or what its result means to the parent. While tests
 * its condition before each tick of the child.
 */
#include "engine/ai/nodes/Decorators.h"

#include "engine/ai/trees/TreeFields.h"

namespace engine {

void While::Describe(Fields<While>& fields) {
    fields.Base<Decorator>();
    fields.Setting("condition", &While::_condition);
}

void While::OnInit() {
    if (!_condition || !_child) throw ContentError("a While needs a condition and a child");
}

Status While::OnExecute() {
    // Enabling is tied to a fresh run, so a running While does not enable its condition again.
    if (GetStatus() == Status::Resting) _condition->Enable();
    if (_condition->Holds()) return _child->Execute();
    _child->Reset();
    return Status::Failure;
}

Status Optional::OnExecute() {
    return _child && _child->Execute() == Status::Running ? Status::Running : Status::Optional;
}

}  // namespace engine
