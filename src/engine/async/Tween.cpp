/*
 * Plays sequences of timed steps. A `Tween` is a shared handle: the building calls return copies
 * of it, and these and the list in `Tweens` all refer to one `Sequence`. `Update` advances each
 * active sequence by at most one round, then drops those that have finished, were killed or lost
 * their owner.
 */
#include "engine/async/Tween.h"

#include "engine/base/Log.h"
#include "engine/scene/Time.h"

namespace engine {

struct Tween::Sequence {
    struct Step {
        float seconds;
        Motion motion;
        Ease ease;
    };

    /// Spends `seconds` on the current round; what is left over stays in `elapsed`. True when the round is over.
    bool PlayRound(float seconds) {
        elapsed += seconds;
        // One frame may finish several steps. With steps of 0.2 and 0.5 seconds, a first frame of
        // 0.3 ends the one and takes the other to 0.1 / 0.5 = 0.2. `active` is tested each time
        // because a motion may kill the tween.
        while (active && done < steps.size()) {
            Step& step = steps[backwards ? steps.size() - 1 - done : done];
            // A step of 0 seconds, such as a call, is over at once and so is never divided by.
            const bool over = elapsed >= step.seconds;
            const float t = over ? 1.0f : elapsed / step.seconds;
            // Booked before the motion runs, so that a `Restart` from inside it is not counted on
            // from.
            if (over) {
                elapsed -= step.seconds;
                ++done;
            }
            if (step.motion) step.motion(Evaluate(step.ease, backwards ? 1.0f - t : t));
            if (!over) return false;
        }
        return true;
    }

    void Advance() {
        if (!PlayRound(realTime ? Time::RealDelta() : Time::Delta())) return;
        active = active && looping != Looping::Once;
        backwards = looping == Looping::PingPong && !backwards;
        // `elapsed` is kept: time left over from this round counts towards the next.
        done = 0;
    }

    Lifeline owner;
    std::vector<Step> steps;
    size_t done = 0;
    float elapsed = 0.0f;  // within the current step
    Looping looping = Looping::Once;
    bool backwards = false;
    bool realTime = false;
    bool active = true;
};

Tween Tween::Play(const Object& owner) {
    Tween tween;
    tween._sequence = std::make_shared<Sequence>();
    tween._sequence->owner = Lifeline(&owner);
    return Tweens::Get()._playing.emplace_back(tween);
}

Tween Tween::Then(float seconds, Motion motion, Ease ease) {
    _sequence->steps.push_back({seconds, std::move(motion), ease});
    return *this;
}

Tween Tween::Pause(float seconds) {
    return Then(seconds, nullptr);
}

Tween Tween::Call(std::function<void()> callback) {
    return Then(0.0f, [callback = std::move(callback)](float /*progress*/) { callback(); });
}

Tween Tween::Loop(Looping looping) {
    _sequence->looping = looping;
    return *this;
}

Tween Tween::InRealTime() {
    _sequence->realTime = true;
    return *this;
}

bool Tween::IsActive() const {
    return _sequence && _sequence->active && _sequence->owner.IsAlive();
}

void Tween::Kill() {
    if (_sequence) _sequence->active = false;
}

void Tween::Complete() {
    if (!IsActive()) return;
    const auto sequence = _sequence;  // a call may point this handle elsewhere
    // Every remaining step is over at once, since taking ordinary step lengths from the largest
    // float leaves it unchanged.
    sequence->PlayRound(std::numeric_limits<float>::max());
    sequence->active = false;
}

void Tween::Restart() {
    if (!IsActive()) return;
    _sequence->done = 0;
    _sequence->elapsed = 0.0f;
    _sequence->backwards = false;
}

void Tweens::Update() {
    for (size_t i = 0, count = _playing.size(); i < count; ++i) {
        // A copy, because a motion may play a new tween, and a growing `_playing` moves its
        // elements.
        Tween tween = _playing[i];
        if (!tween.IsActive()) continue;
        try {
            tween._sequence->Advance();
        } catch (const std::exception& error) {
            tween.Kill();
            Log::Error("{}", error.what());
        }
    }
    std::erase_if(_playing, [](const Tween& tween) { return !tween.IsActive(); });
}

}  // namespace engine
