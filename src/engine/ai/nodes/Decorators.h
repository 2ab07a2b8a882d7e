#pragma once

#include "engine/ai/trees/ConditionTask.h"

namespace engine {

/// Runs its child for as long as a condition holds; otherwise it interrupts the child and fails.
class While : public Decorator {
public:
    static void Describe(Fields<While>& fields);

private:
    void OnInit() override;
    Status OnExecute() override;
    void OnReset() override { _condition->Disable(); }

    std::unique_ptr<ConditionTask> _condition;
};

/// Runs its child to the end and has the parent ignore the result.
class Optional : public Decorator {
    Status OnExecute() override;
};

}  // namespace engine
