/*
 * Drives an action through start, update and stop.
 */
#include "engine/ai/trees/ActionTask.h"

namespace engine {

Status ActionTask::OnExecute() {
    if (!HasAgent()) {
        ReportError("The action has no agent.");
        return Status::Failure;
    }
    if (GetStatus() != Status::Running) {
        // Set before OnStart, so that an EndAction call there is kept and OnUpdate is skipped.
        _result = Status::Running;
        OnStart();
    }
    if (_result == Status::Running) OnUpdate();
    if (_result != Status::Running) OnStop();
    return _result;
}

void ActionTask::OnReset() {
    // An action that ended by itself has already had its OnStop.
    if (GetStatus() == Status::Running && HasAgent()) OnStop();
}

void ActionTask::OnGraphPaused() {
    if (GetStatus() == Status::Running && HasAgent()) OnPause();
}

}  // namespace engine
