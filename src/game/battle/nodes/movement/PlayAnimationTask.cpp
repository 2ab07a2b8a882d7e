/*
 * Plays a clip and either ends at once or watches its animation state.
 */
#include "game/battle/nodes/movement/PlayAnimationTask.h"

#include "engine/ai/trees/TreeFields.h"

namespace game {

void PlayAnimationTask::Describe(Fields<PlayAnimationTask>& fields) {
    fields.Base<ActionOn<AnimationPlayer>>();
    fields.Setting("inputClip", &PlayAnimationTask::_inputClip);
    fields.Setting("waitUntilFinish", &PlayAnimationTask::_waitUntilFinish);
}

void PlayAnimationTask::OnStart() {
    _state = Agent().Play(_inputClip.Get());
    // A null state ends the action as a failure even when waiting was asked for, so OnUpdate can
    // read _state without a check.
    if (!_state || !_waitUntilFinish) EndAction(static_cast<bool>(_state));
}

// A clip that another has displaced stands still for good.
void PlayAnimationTask::OnUpdate() {
    if (_state->NormalizedTime() >= 1.0f || !_state->IsPlaying()) EndAction(true);
}

}  // namespace game
