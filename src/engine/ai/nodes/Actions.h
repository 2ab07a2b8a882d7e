#pragma once

#include "engine/ai/trees/ActionTask.h"
#include "engine/ai/trees/Parameter.h"
#include "engine/base/Event.h"

namespace engine {

/// Succeeds after a span of the tree's time.
class WaitSeconds : public ActionTask {
public:
    static void Describe(Fields<WaitSeconds>& fields);

private:
    void OnStart() override;
    void OnUpdate() override;

    Parameter<float> _seconds = 1.0f;
    float _startTime = 0.0f;
};

/// Writes a value into a variable or a property.
class SetBool : public ActionTask {
public:
    static void Describe(Fields<SetBool>& fields);

private:
    void OnStart() override;

    Parameter<bool> _target;
    Parameter<bool> _value = true;
};

/// Raises an event list, which is how a tree calls the operations of components.
class Invoke : public ActionTask {
public:
    static void Describe(Fields<Invoke>& fields);

private:
    void OnStart() override;

    Event<> _calls;
};

}  // namespace engine
