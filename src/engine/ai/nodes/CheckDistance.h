#pragma once

#include "engine/ai/trees/ConditionTask.h"
#include "engine/ai/trees/Parameter.h"

namespace engine {

/// Holds when both objects exist and are no farther apart along x than a distance.
class CheckDistance : public ConditionTask {
public:
    static void Describe(Fields<CheckDistance>& fields);

private:
    bool Check() override;

    Parameter<Ref<Transform>> _from;
    Parameter<Ref<Transform>> _to;
    Parameter<float> _within = 1.0f;
};

}  // namespace engine
