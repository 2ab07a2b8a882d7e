#pragma once

#include <memory>

#include "engine/ai/trees/ActionTask.h"
#include "engine/ai/trees/Parameter.h"
#include "game/battle/Detection.h"
#include "game/core/Prelude.h"

namespace game {

/// A detector's result as a variable of the tree.
using BlackboardDetectorArrayInfo = ObjectDetectorArrayInfo;

/// Finds up to four colliders in a box round the origin, and succeeds if there are any.
class ObjectDetectorAction : public ActionTask {
public:
    static void Describe(Fields<ObjectDetectorAction>& fields);

private:
    void OnInit() override;
    void OnStart() override;

    Parameter<Ref<Transform>> _origin;
    Vec3 _range;  // half the box
    Parameter<LayerMask> _targetLayers;
    Parameter<BlackboardDetectorArrayInfo> _result;
    std::shared_ptr<DetectorHits> _hits = std::make_shared<DetectorHits>();
};

}  // namespace game
