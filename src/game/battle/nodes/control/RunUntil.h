#pragma once

#include <memory>

#include "engine/ai/trees/ConditionTask.h"
#include "engine/ai/trees/Decorator.h"
#include "engine/ai/trees/Node.h"
#include "game/core/Prelude.h"

namespace game {

/// Runs its child again and again until a condition holds, and then succeeds.
class RunUntil : public Decorator {
public:
    static void Describe(Fields<RunUntil>& fields);

private:
    Status OnExecute() override;
    void OnReset() override;

    bool _endOnChildFailure = false;
    std::unique_ptr<ConditionTask> _condition;
};

}  // namespace game
