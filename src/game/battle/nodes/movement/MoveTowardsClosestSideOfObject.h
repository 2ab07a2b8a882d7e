#pragma once

#include <memory>
#include <string>

#include "engine/ai/trees/ActionTask.h"
#include "engine/ai/trees/Parameter.h"
#include "game/battle/nodes/movement/MoveAction.h"
#include "game/core/Prelude.h"

namespace game {

/// Walks up to the near side of an object, and there runs one tick of another action if it has one.
class MoveTowardsClosestSideOfObject : public MoveAction {
public:
    static void Describe(Fields<MoveTowardsClosestSideOfObject>& fields);
    MoveTowardsClosestSideOfObject() : MoveAction(0.1f) {}
    std::string Info() const override { return "Seek " + _target.Text(); }

private:
    void OnStart() override;
    void OnUpdate() override;

    Parameter<Ref<Transform>> _target;
    std::unique_ptr<ActionTask> _taskToCompleteOnceReachedTarget;
    Ref<Transform> _approached;
};

}  // namespace game
