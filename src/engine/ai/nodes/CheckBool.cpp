/*
 * Reads the condition's bool parameter from "value", beside the settings that ConditionTask
 * describes.
 */
#include "engine/ai/nodes/CheckBool.h"

#include "engine/ai/trees/TreeFields.h"

namespace engine {

void CheckBool::Describe(Fields<CheckBool>& fields) {
    fields.Base<ConditionTask>();
    fields.Setting("value", &CheckBool::_value);
}

}  // namespace engine
