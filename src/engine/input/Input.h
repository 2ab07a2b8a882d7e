#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/System.h"

namespace engine {

enum class FingerPhase : uint8_t {
    Down,
    Move,
    Up,
    Cancel,  // lifted by the platform and not by the player: it clicks nothing
};

/// What a device reports of one finger.
struct FingerEvent {
    FingerPhase phase = FingerPhase::Move;
    int64_t finger = 0;        // any number that tells it from the other fingers
    Vec2 position;             // screen pixels from the bottom left
    double time = 0.0;         // on the clock of `Time::RealNow`
    bool gestureOnly = false;  // listed among the touches, but presses nothing
};

/// A finger that is on the screen.
struct Touch {
    static constexpr int kNoSlot = -1;

    int64_t finger = 0;
    int slot = kNoSlot;  // 0 for the first finger, 1 for the second; kept until it lifts
    Vec2 position;
};

enum class InputUpdateMode : uint8_t { PhysicsStep, FrameUpdate };

/// Queues what the devices report and hands it out at a fixed point of the frame.
class Input : public System<Input> {
public:
    static void Enqueue(const FingerEvent& event) { Get()._queue.push_back(event); }
    /// An event that happens now.
    static void Enqueue(FingerPhase phase, int64_t finger, const Vec2& position);

    /// The touches in progress as of the last processing, first finger first.
    static const std::vector<Touch>& Touches() { return Get()._touches; }

    static InputUpdateMode UpdateMode() { return Get()._mode; }
    static void SetUpdateMode(InputUpdateMode mode) { Get()._mode = mode; }

    /// Raised for each finger that has a slot, once `Touches` shows the change.
    Event<const FingerEvent&, int /*slot*/> FingerChanged;
    /// Raised with the time before each event and after the last, so that holds fire in their proper order.
    Event<double> TimePassed;
    /// Keyboard text in UTF-8; "\b" erases and "\n" confirms.
    Event<const std::string&> Typed;

    void ProcessInStep();
    /// Also stands in for the physics steps while game time is too slow to bring any.
    void ProcessInFrame();

private:
    void Process();
    void Apply(const FingerEvent& event);
    void AddTouch(const FingerEvent& event);

    std::vector<FingerEvent> _queue;
    std::vector<Touch> _touches;
    InputUpdateMode _mode = InputUpdateMode::PhysicsStep;
    double _lastStepTime = 0.0;
};

}  // namespace engine
