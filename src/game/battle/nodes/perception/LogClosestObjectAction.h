#pragma once

#include "engine/ai/trees/ActionTask.h"
#include "engine/ai/trees/Parameter.h"
#include "game/core/Prelude.h"

namespace game {

/// Writes an object's name to the log; fails without one.
class LogClosestObjectAction : public ActionTask {
public:
    static void Describe(Fields<LogClosestObjectAction>& fields);

private:
    void OnStart() override;

    Parameter<Ref<Transform>> _targetInfo;
};

}  // namespace game
