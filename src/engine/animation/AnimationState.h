#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/base/Event.h"

namespace engine {

/// Listeners by the name of a clip event.
using NamedEvents = std::map<std::string, Event<>, std::less<>>;

/// One clip on one player; it lives as long as the player. Only the player's current state raises events, and a state
/// loses its listeners whenever it is started anew or gives way to another, so bind them after each `Play`.
class AnimationState : public Object {
public:
    explicit AnimationState(const AnimationClip& clip) : _clip(clip), _eventSource(&clip) {}

    const AnimationClip& Clip() const { return _clip; }

    /// Its share of the pose, from 0 to 1.
    float Weight() const { return _weight; }
    /// From `Play` until it has faded out again; a clip that has ended holds its last pose and still counts.
    bool IsPlaying() const { return _isCurrent || _weight > 0.0f; }

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    /// In clip lengths. It stops at 1, unless the clip loops.
    float NormalizedTime() const { return static_cast<float>(_time); }
    /// Jumps without raising the events in between.
    void SetNormalizedTime(float time);

    /// The listeners of one named event.
    Event<>& On(std::string_view name);
    /// Raised when the clip ends; a looping clip ends once a round.
    Event<> OnEnd;

    /// Removes all listeners, those of `OnEnd` too.
    void ClearEvents();
    /// Until it is next started, the state raises its events at the times that another clip has for them.
    void UseEventsOf(const AnimationClip& clip) { _eventSource = &clip; }

private:
    friend class AnimationPlayer;

    void Restart();
    void GiveWay();
    void Advance(float seconds);
    float SampleTime() const;
    void RaisePassedEvents(const NamedEvents& wired);

    const AnimationClip& _clip;
    const AnimationClip* _eventSource;
    std::vector<int> _boneOfTrack;  // -1 where the rig lacks the bone
    NamedEvents _listeners;
    double _time = 0.0;
    double _previousTime = 0.0;
    float _speed = 1.0f;
    float _weight = 0.0f;
    uint32_t _jumps = 0;  // tells a round of events that a listener has moved on
    bool _isCurrent = false;
};

}  // namespace engine
