/*
 * Turns a check's yes or no into a node status, enabling the check first if the node was at rest.
 */
#include "engine/ai/trees/ConditionTask.h"

#include "engine/content/Fields.h"

namespace engine {

void ConditionTask::Describe(Fields<ConditionTask>& fields) {
    fields.Setting("invert", &ConditionTask::_invert);
}

Status ConditionTask::OnExecute() {
    if (GetStatus() == Status::Resting) Enable();
    return Holds() ? Status::Success : Status::Failure;
}

}  // namespace engine
