#pragma once

#include "engine/ai/trees/ActionTask.h"
#include "engine/ai/trees/Parameter.h"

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

}  // namespace engine
