#pragma once

#include <memory>

#include "engine/ai/trees/ConditionTask.h"
#include "engine/ai/trees/Decorator.h"
#include "engine/ai/trees/Node.h"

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

}  // namespace engine
