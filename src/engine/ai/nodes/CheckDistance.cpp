/*
 * Compares the x positions of two transforms with a limit.
 */
#include "engine/ai/nodes/CheckDistance.h"

#include <cmath>

#include "engine/ai/trees/TreeFields.h"

namespace engine {

void CheckDistance::Describe(Fields<CheckDistance>& fields) {
    fields.Base<ConditionTask>();
    fields.Setting("from", &CheckDistance::_from);
    fields.Setting("to", &CheckDistance::_to);
    fields.Setting("within", &CheckDistance::_within, Range::AtLeast(0));
}

bool CheckDistance::Check() {
    const Ref<Transform> from = _from.Get();
    const Ref<Transform> to = _to.Get();
    // The null tests come first, so a missing object gives false. Positions 2 and 5 are 3 apart,
    // which still holds for a limit of 3.
    return from && to && std::abs(to->Position().x - from->Position().x) <= _within.Get();
}

}  // namespace engine
