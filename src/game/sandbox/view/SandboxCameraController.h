#pragma once

#include <optional>

#include "game/entities/interaction/InteractionManager.h"
#include "game/sandbox/view/SandboxCameraBase.h"

namespace game {

/// Pans with one finger held on empty space and zooms with a pinch. It rests while something is dragged.
class SandboxCameraController : public SandboxCameraBase {
public:
    static void Describe(Fields<SandboxCameraController>& fields);

    SandboxCameraController() : SandboxCameraBase(20.0f) {}

    void Inject(Container& container) override;
    void Dispose() override;

private:
    void Awake() override;
    void Update() override;

    void HandleTouch(const TouchDTO& touch);
    void HandleHold() { _panning = _usedTouch && !_usedTouch->IsTouchUI && _touchStartedOnNothing; }
    void HandleTouchEnded() { _panning = false; }

    /// Between the first two fingers, in screen heights, while there are two.
    static std::optional<Vec2> FingerDistance();
    /// In its first frame a pinch only takes the fingers' distance, and a pan rests.
    bool PinchBegins(const std::optional<Vec2>& distance) const { return distance && IsNearZero(_previousDistance); }
    void FollowPinch(const std::optional<Vec2>& distance);
    void FollowFinger();

    Ref<InteractionManager> _interactionManager;
    std::optional<TouchDTO> _usedTouch;
    bool _touchStartedOnNothing = false;
    bool _panning = false;
    Vec2 _lastTouchPos;      // a fraction of the screen
    Vec2 _previousDistance;  // between the fingers; zero while there is no pinch
    float _startZoom = 0.0f;
};

}  // namespace game
