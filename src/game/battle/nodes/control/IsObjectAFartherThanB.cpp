/*
 * Compares how far two objects are from an origin, along x alone.
 */
#include "game/battle/nodes/control/IsObjectAFartherThanB.h"

#include <cmath>

#include "engine/ai/trees/TreeFields.h"

namespace game {

void IsObjectAFartherThanB::Describe(Fields<IsObjectAFartherThanB>& fields) {
    fields.Base<ConditionTask>();
    fields.Setting("origin", &IsObjectAFartherThanB::_origin);
    fields.Setting("object1", &IsObjectAFartherThanB::_object1);
    fields.Setting("object2", &IsObjectAFartherThanB::_object2);
}

bool IsObjectAFartherThanB::Check() {
    if (!_object1.Get() || !_object2.Get()) return false;
    const float a = _origin.Get().x - _object1.Get()->Position().x;
    const float b = _origin.Get().x - _object2.Get()->Position().x;
    // With the origin at 0 and the objects at 5 and 3, a is -5 and b is -3, so it holds; equal
    // distances hold too.
    return Sign(a) == Sign(b) && std::abs(a) >= std::abs(b);
}

}  // namespace game
