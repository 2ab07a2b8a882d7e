/*
 * Implements three leaf actions on ActionTask's start and update steps. SetBool and Invoke end in
 * the tick that starts them, while WaitSeconds stays running until enough tree time has passed.
 */
#include "engine/ai/nodes/Actions.h"

#include "engine/ai/trees/TreeFields.h"

namespace engine {

void WaitSeconds::Describe(Fields<WaitSeconds>& fields) {
    fields.Setting("seconds", &WaitSeconds::_seconds);
}

void WaitSeconds::OnStart() {
    _startTime = Owner().ElapsedTime();
}

void WaitSeconds::OnUpdate() {
    // A 1 second wait started at 2.0 ends on the first tick at 3.0 or later.
    if (Owner().ElapsedTime() - _startTime >= _seconds.Get()) EndAction(true);
}

void SetBool::Describe(Fields<SetBool>& fields) {
    fields.Setting("target", &SetBool::_target);
    fields.Setting("value", &SetBool::_value);
}

void SetBool::OnStart() {
    _target.Set(_value.Get());
    EndAction(true);
}

void Invoke::Describe(Fields<Invoke>& fields) {
    fields.Setting("calls", &Invoke::_calls);
}

void Invoke::OnStart() {
    _calls.Raise();
    EndAction(true);
}

}  // namespace engine
