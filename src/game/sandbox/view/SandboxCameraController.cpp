/*
 * Touch events decide whether a pan is on, and Update does the moving. HandleTouch records the
 * touch and what it began on, the hold event turns that into _panning, and the end of the touch
 * clears it. Each frame Update eases the zoom, feeds two-finger distances to Pinch and otherwise
 * lets a held finger pan.
 */
#include "game/sandbox/view/SandboxCameraController.h"

#include <utility>

#include "engine/content/Fields.h"
#include "engine/inject/Container.h"
#include "engine/input/Input.h"

namespace game {

void SandboxCameraController::Describe(Fields<SandboxCameraController>& fields) {
    fields.Base<SandboxCameraBase>();
    fields.State("panning", &SandboxCameraController::_panning);
}

void SandboxCameraController::Inject(Container& container) {
    SandboxCameraBase::Inject(container);
    _interactionManager = &container.Resolve<InteractionManager>();
}

void SandboxCameraController::Awake() {
    _touchManager->OnTouchHoldActivateEvent.Add(this, &SandboxCameraController::HandleHold);
    _touchManager->OnTouchEvent.Add(this, &SandboxCameraController::HandleTouch);
    _touchManager->OnTouchEndedEvent.Add(this, &SandboxCameraController::HandleTouchEnded);
    SandboxCameraBase::Awake();
    // Must follow the base Awake, which sets the target zoom; FollowFinger divides by this value.
    _startZoom = TargetZoom();
}

void SandboxCameraController::Dispose() {
    if (!_touchManager) return;
    _touchManager->OnTouchHoldActivateEvent.RemoveAll(this);
    _touchManager->OnTouchEvent.RemoveAll(this);
    _touchManager->OnTouchEndedEvent.RemoveAll(this);
}

void SandboxCameraController::HandleTouch(const TouchDTO& touch) {
    _usedTouch = touch;
    _lastTouchPos = InScreenHeights(XY(_touchManager->TouchScreenPos()));
    _touchStartedOnNothing = !touch.TouchObject;
}

void SandboxCameraController::Update() {
    // A drag stops the zoom easing too, not just the gestures.
    if (_interactionManager->IsDragging()) return;
    EaseZoom(Time::RealDelta());
    if (!_touchManager) return;
    const std::optional<Vec2> distance = FingerDistance();
    // Asked before FollowPinch, which overwrites the _previousDistance that the answer depends on.
    const bool pinchBegins = PinchBegins(distance);
    FollowPinch(distance);
    if (!pinchBegins && _panning) FollowFinger();
}

std::optional<Vec2> SandboxCameraController::FingerDistance() {
    const std::vector<Touch>& touches = Input::Touches();
    if (touches.size() < 2) return std::nullopt;
    return InScreenHeights(touches[0].position - touches[1].position);
}

void SandboxCameraController::FollowPinch(const std::optional<Vec2>& distance) {
    // With fewer than two fingers a zero is stored, so the next pinch starts afresh instead of
    // comparing itself with the last one.
    const Vec2 previousDistance = std::exchange(_previousDistance, distance.value_or(Vec2()));
    if (distance && !IsNearZero(previousDistance)) Pinch(previousDistance, *distance);
}

void SandboxCameraController::FollowFinger() {
    const Vec2 position = InScreenHeights(XY(_touchManager->TouchScreenPos()));
    // Scaling by zoom keeps the world under the finger: with a start zoom of 5 and a target of 10,
    // the same travel pans twice as far.
    Pan((position - _lastTouchPos) * (TargetZoom() / _startZoom));
    // Takes the view back if SetTarget had pointed the camera at something else.
    SetTarget(*_followObject);
    _lastTouchPos = position;
}

}  // namespace game
