#pragma once

#include "engine/ai/trees/ConditionTask.h"
#include "engine/ai/trees/Parameter.h"
#include "game/core/Prelude.h"

namespace game {

/// Holds when both objects lie on the same side of the origin and the first is at least as far from it along x.
class IsObjectAFartherThanB : public ConditionTask {
public:
    static void Describe(Fields<IsObjectAFartherThanB>& fields);

private:
    bool Check() override;

    Parameter<Vec3> _origin;
    Parameter<Ref<Transform>> _object1;
    Parameter<Ref<Transform>> _object2;
};

}  // namespace game
