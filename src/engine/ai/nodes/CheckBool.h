#pragma once

#include "engine/ai/trees/ConditionTask.h"
#include "engine/ai/trees/Parameter.h"

namespace engine {

/// Holds when its value is true.
class CheckBool : public ConditionTask {
public:
    static void Describe(Fields<CheckBool>& fields);

private:
    bool Check() override { return _value.Get(); }

    Parameter<bool> _value;
};

}  // namespace engine
