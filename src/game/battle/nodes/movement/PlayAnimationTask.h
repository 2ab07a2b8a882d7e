#pragma once

#include "engine/ai/trees/AgentTasks.h"
#include "engine/ai/trees/Parameter.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/AnimationState.h"
#include "engine/animation/ClipTransition.h"
#include "game/core/Prelude.h"

namespace game {

/// Plays a clip, and may wait until it has run once.
class PlayAnimationTask : public ActionOn<AnimationPlayer> {
public:
    static void Describe(Fields<PlayAnimationTask>& fields);

private:
    void OnStart() override;
    void OnUpdate() override;

    Parameter<ClipTransition> _inputClip;
    bool _waitUntilFinish = false;
    Ref<AnimationState> _state;
};

}  // namespace game
