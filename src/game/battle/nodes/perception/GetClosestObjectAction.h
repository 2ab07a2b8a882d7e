#pragma once

#include "engine/ai/trees/ActionTask.h"
#include "engine/ai/trees/Parameter.h"
#include "game/battle/nodes/perception/ObjectDetectorAction.h"
#include "game/core/Prelude.h"

namespace game {

/// Picks the nearest of what a detector found. It also succeeds when that is nothing.
class GetClosestObjectAction : public ActionTask {
public:
    static void Describe(Fields<GetClosestObjectAction>& fields);

private:
    void OnStart() override;

    Parameter<BlackboardDetectorArrayInfo> _targetInfoArray;
    Parameter<Vec2> _position;
    Parameter<Ref<Transform>> _result;
};

}  // namespace game
