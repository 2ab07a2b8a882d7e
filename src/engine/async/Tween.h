#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/async/Ease.h"
#include "engine/base/Object.h"
#include "engine/base/System.h"

namespace engine {

/// Applies a progress that runs from 0 to 1.
using Motion = std::function<void(float progress)>;

template <class T, class Set>
Motion Between(T from, T to, Set set) {
    return [=](float progress) { set(from + (to - from) * progress); };
}

/// From whatever `get` gives when the motion first runs.
template <class T, class Get, class Set>
Motion Towards(Get get, T to, Set set) {
    return [=, from = std::optional<T>()](float progress) mutable {
        if (!from) from = get();
        set(*from + (to - *from) * progress);
    };
}

/// A handle on a sequence of motions, pauses and calls. The sequence plays from the next tween update on, whether or
/// not the handle is kept, and ends with its owner.
///
///     _fade = Tween::Play(*this).Then(1.0f, Between(kWhite, kClear, setColor), Ease::InQuad).Call(hide);
class Tween {
public:
    enum class Looping : uint8_t { Once, Restart, PingPong };

    /// A handle on nothing; `Kill`, `Complete` and `Restart` do nothing with it.
    Tween() = default;

    static Tween Play(const Object& owner);

    Tween Then(float seconds, Motion motion, Ease ease = Ease::OutQuad);
    Tween Pause(float seconds);
    Tween Call(std::function<void()> callback);
    Tween Loop(Looping looping);
    Tween InRealTime();

    /// Neither finished nor killed.
    bool IsActive() const;
    /// Stops where it is.
    void Kill();
    /// Runs what is left of the current round at once, calls included, and stops.
    void Complete();
    void Restart();

private:
    friend class Tweens;
    struct Sequence;

    std::shared_ptr<Sequence> _sequence;
};

/// Advances the playing tweens.
class Tweens : public System<Tweens> {
public:
    void Update();
    size_t Count() const { return _playing.size(); }

private:
    friend class Tween;
    std::vector<Tween> _playing;
};

}  // namespace engine
