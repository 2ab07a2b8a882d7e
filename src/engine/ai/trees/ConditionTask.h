#pragma once

#include "engine/ai/trees/Node.h"

namespace engine {

/// A yes-or-no check. It stands as a leaf, or is handed to a decorator, which then enables and disables it.
class ConditionTask : public Node {
public:
    static void Describe(Fields<ConditionTask>& fields);

    /// Called before the first of a run of checks.
    virtual void Enable() {}
    virtual void Disable() {}
    bool Holds() { return Check() != _invert; }

protected:
    virtual bool Check() = 0;

private:
    Status OnExecute() final;
    void OnReset() final { Disable(); }

    bool _invert = false;
};

}  // namespace engine
