/*
 * Scales a transform back and forth between its own size and a target size, in an endless loop
 * that begins in Start. An event that is already saved as completed prevents the loop from
 * starting.
 */
#include "game/events/BreathingScaleAnimation.h"

#include "engine/content/Fields.h"
#include "engine/storage/SaveStore.h"
#include "game/core/NeededSettings.h"

namespace game {

void BreathingScaleAnimation::Describe(Fields<BreathingScaleAnimation>& fields) {
    fields.Setting("transformToAnimate", &BreathingScaleAnimation::_transformToAnimate);
    fields.Setting("toSize", &BreathingScaleAnimation::_toSize, Range::Above(0));
    fields.Setting("duration", &BreathingScaleAnimation::_duration, Range::Above(0));
    fields.Setting("eventData", &BreathingScaleAnimation::_eventData);
    fields.State("isPulsing", &BreathingScaleAnimation::IsPulsing);
}

void BreathingScaleAnimation::OnValidate() {
    RequireSettings({{"transformToAnimate", _transformToAnimate}});
}

void BreathingScaleAnimation::Start() {
    // The flag is read just once, so event data has to be set before Start, and completing the
    // event later does not stop a running pulse.
    if (_eventData != nullptr && SaveStore::LoadFlag(_eventData->CompletedSaveStr())) return;
    const auto resize = [this](const Vec3& scale) { _transformToAnimate->SetLocalScale(scale); };
    // The scale at this moment becomes one end of the movement. A duration of 0.5 gives a full
    // pulse, there and back, of one second.
    _animation =
        Tween::Play(*this)
            .Then(_duration, Between(_transformToAnimate->LocalScale(), Vec3(_toSize), resize), Ease::InOutSine)
            .Loop(Tween::Looping::PingPong);
}

}  // namespace game
