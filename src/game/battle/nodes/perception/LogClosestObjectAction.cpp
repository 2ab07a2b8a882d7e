/*
 * Reads one transform from the tree, logs the name of its object and ends at once, with success
 * only if the transform was there.
 */
#include "game/battle/nodes/perception/LogClosestObjectAction.h"

#include "engine/ai/trees/TreeFields.h"

namespace game {

void LogClosestObjectAction::Describe(Fields<LogClosestObjectAction>& fields) {
    fields.Setting("targetInfo", &LogClosestObjectAction::_targetInfo);
}

void LogClosestObjectAction::OnStart() {
    const Ref<Transform> target = _targetInfo.Get();
    if (target) Log::Info("Name of closest obstacle is {}", target->GetGameObject().Name());
    EndAction(static_cast<bool>(target));
}

}  // namespace game
