#pragma once

#include <string>

#include "engine/ai/trees/Parameter.h"
#include "game/battle/nodes/movement/MoveAction.h"
#include "game/core/Prelude.h"

namespace game {

/// Follows an object until it is reached; fails when it is gone.
class MoveTowardsObjectAction : public MoveAction {
public:
    static void Describe(Fields<MoveTowardsObjectAction>& fields);
    MoveTowardsObjectAction() : MoveAction(0.1f) {}
    std::string Info() const override { return "Seek " + _target.Text(); }

private:
    void OnStart() override { _followed = _target.Get(); }
    void OnUpdate() override;

    Parameter<Ref<Transform>> _target;
    Ref<Transform> _followed;
};

}  // namespace game
