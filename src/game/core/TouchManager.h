#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/inject/Contracts.h"
#include "game/core/TouchDTO.h"

namespace engine {
class InputAction;
class PlayerInput;
struct InputContext;
}  // namespace engine

namespace game {

/// Turns the input actions into presses, taps, holds and the second finger, with what lies under them.
class TouchManager final : public Object, public IDisposable {
public:
    /// The longest press that is still a tap, in seconds of real time.
    static constexpr float TapThreshold = 0.2f;
    /// How far in front of the camera a touch finds objects.
    static constexpr float kReach = 10.0f;
    /// The input actions that it listens to.
    static constexpr std::array<std::string_view, 4> kActions{"TouchPosition", "TouchPress", "TouchHoldActivate",
                                                              "Touch2Press"};

    explicit TouchManager(PlayerInput& playerInput);
    void Dispose() override;

    /// Whether objects are found by their 3D or their 2D colliders; 2D unless told otherwise.
    void SetMode3D() { _is3D = true; }
    void SetMode2D() { _is3D = false; }

    // Where the first finger is, or was last; z is 0.
    Vec3 TouchLiveWorldPosition() const;
    Vec3 TouchScreenPositionPercent() const;
    Vec3 TouchScreenPos() const;

    int TouchCount() const;
    /// The world positions of the fingers that are down and not over UI, in the touchscreen's order.
    std::vector<Vec2> FreeTouchWorldPositions() const;
    bool DetectUIWithRaycast(const Vec2& screenPosition) const;

    Event<> OnTouchStartedEvent;
    Event<> OnTouch2StartedEvent;
    Event<> OnTouchEndedEvent;
    Event<> OnTouch2EndedEvent;
    Event<const TouchDTO&> OnTouchEvent;
    /// Built where the finger lifted, and raised before `OnTouchEndedEvent`.
    Event<const TouchDTO&> OnTouchTapEvent;
    Event<const TouchDTO&> OnTouchHoldActivateEvent;
    Event<Vec2> LiveTouchWorldPosition;

private:
    void TouchStarted() { OnTouchStartedEvent.Raise(); }
    void TouchPressed(const InputContext& context);
    void TouchEnded(const InputContext& context);
    void TouchMoved();
    void TouchHeld() { RaiseWithTouch(OnTouchHoldActivateEvent); }
    void Touch2Started();
    void Touch2Ended() { OnTouch2EndedEvent.Raise(); }

    /// Casts no rays for an event that nobody hears.
    void RaiseWithTouch(const Event<const TouchDTO&>& event) const;
    GameObject* DetectObjectWithRaycast(const Vec2& screenPosition) const;

    double _startTouchTime = 0.0;
    bool _is3D = false;
    Ref<InputAction> _touchPositionAction;
    Ref<InputAction> _touchPressAction;
    Ref<InputAction> _touchHoldActivateAction;
    Ref<InputAction> _touch2PressAction;
};

}  // namespace game
