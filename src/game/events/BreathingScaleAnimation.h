#pragma once

#include "engine/async/Tween.h"
#include "game/events/EventSO.h"

namespace game {

/// Makes something pulse for as long as it lives, unless its event was completed when it started.
class BreathingScaleAnimation : public Component {
public:
    static void Describe(Fields<BreathingScaleAnimation>& fields);

    void SetEventData(const EventSO& eventData) { _eventData = &eventData; }
    bool IsPulsing() const { return _animation.IsActive(); }

private:
    void OnValidate() override;
    void Start() override;

    Ref<Transform> _transformToAnimate;
    float _toSize = 1.0f;
    float _duration = 1.0f;  // seconds of game time, one way
    const EventSO* _eventData = nullptr;
    Tween _animation;
};

}  // namespace game
