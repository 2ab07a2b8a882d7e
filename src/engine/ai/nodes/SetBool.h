#pragma once

#include "engine/ai/trees/ActionTask.h"
#include "engine/ai/trees/Parameter.h"

namespace engine {

/// Writes a value into a variable or a property.
class SetBool : public ActionTask {
public:
    static void Describe(Fields<SetBool>& fields);

private:
    void OnStart() override;

    Parameter<bool> _target;
    Parameter<bool> _value = true;
};

}  // namespace engine
