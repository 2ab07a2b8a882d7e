#pragma once

#include "engine/ai/trees/ConditionTask.h"
#include "engine/ai/trees/Parameter.h"
#include "game/core/Prelude.h"

namespace game {

/// Holds when an object lies on the side that the soldier faces.
class DetectedObjectIsInFront : public ConditionTask {
public:
    static void Describe(Fields<DetectedObjectIsInFront>& fields);

private:
    void OnInit() override;
    bool Check() override;

    Parameter<Ref<Transform>> _origin;
    Parameter<bool> _isFlipped;
    Parameter<Ref<Transform>> _targetInfo;
    Parameter<bool> _isGlobalCheck;  // "in front" is to the right, however the soldier faces
};

}  // namespace game
