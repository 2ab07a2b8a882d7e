/*
 * Copies one bool parameter into another at each start and succeeds in that same tick.
 */
#include "engine/ai/nodes/SetBool.h"

#include "engine/ai/trees/TreeFields.h"

namespace engine {

void SetBool::Describe(Fields<SetBool>& fields) {
    fields.Setting("target", &SetBool::_target);
    fields.Setting("value", &SetBool::_value);
}

void SetBool::OnStart() {
    _target.Set(_value.Get());
    EndAction(true);
}

}  // namespace engine
