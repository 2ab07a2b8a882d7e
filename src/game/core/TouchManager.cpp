/*
 * Listens to four input actions and raises the game's own touch events from them. A press stores
 * its start time, which the release compares with the tap threshold. Events that carry a TouchDTO
 * go through RaiseWithTouch, which reads the finger's position at that moment and looks for UI and
 * for an object beneath it. The constructor subscribes and Dispose unsubscribes, so Dispose must
 * run before the manager goes away while the actions live on.
 */
#include "game/core/TouchManager.h"

#include <exception>

#include "engine/camera/Camera.h"
#include "engine/input/PlayerInput.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Ui.h"

namespace game {

TouchManager::TouchManager(PlayerInput& playerInput)
    : _touchPositionAction(playerInput.FindAction("TouchPosition")),
      _touchPressAction(playerInput.FindAction("TouchPress")),
      _touchHoldActivateAction(playerInput.FindAction("TouchHoldActivate")),
      _touch2PressAction(playerInput.FindAction("Touch2Press")) {
    _touchPressAction->Performed.Add(this, &TouchManager::TouchStarted);
    _touchPressAction->Performed.Add(this, &TouchManager::TouchPressed);
    _touchPressAction->Canceled.Add(this, &TouchManager::TouchEnded);
    _touchPositionAction->Performed.Add(this, &TouchManager::TouchMoved);
    _touchHoldActivateAction->Performed.Add(this, &TouchManager::TouchHeld);
    _touch2PressAction->Started.Add(this, &TouchManager::Touch2Started);
    _touch2PressAction->Canceled.Add(this, &TouchManager::Touch2Ended);
}

void TouchManager::Dispose() {
    for (const auto& action : {_touchPositionAction, _touchPressAction, _touchHoldActivateAction, _touch2PressAction}) {
        if (!action) continue;  // it went down with the scene
        action->Started.RemoveAll(this);
        action->Performed.RemoveAll(this);
        action->Canceled.RemoveAll(this);
    }
    OnTouchEvent.Clear();
    OnTouchEndedEvent.Clear();
    OnTouchHoldActivateEvent.Clear();
    OnTouchTapEvent.Clear();
    OnTouch2StartedEvent.Clear();
    OnTouch2EndedEvent.Clear();
}

Vec3 TouchManager::TouchLiveWorldPosition() const {
    return TouchDTO::ToWorld(_touchPositionAction->ReadPosition());
}

// Despite the name this is a fraction, not a percentage: pixel 480 on a screen 1920 wide gives
// 0.25.
Vec3 TouchManager::TouchScreenPositionPercent() const {
    return WithZ(_touchPositionAction->ReadPosition() / Screen::Size());
}

Vec3 TouchManager::TouchScreenPos() const {
    return WithZ(_touchPositionAction->ReadPosition());
}

// Counts the fingers over UI too, unlike FreeTouchWorldPositions.
int TouchManager::TouchCount() const {
    return static_cast<int>(Input::Touches().size());
}

std::vector<Vec2> TouchManager::FreeTouchWorldPositions() const {
    std::vector<Vec2> positions;
    for (const Touch& touch : Input::Touches()) {
        if (!DetectUIWithRaycast(touch.position)) positions.push_back(XY(TouchDTO::ToWorld(touch.position)));
    }
    return positions;
}

void TouchManager::TouchPressed(const InputContext& context) {
    _startTouchTime = context.time;
    RaiseWithTouch(OnTouchEvent);
}

void TouchManager::TouchEnded(const InputContext& context) {
    // Both times come from the input events, not from the frame clock. A press at 10.0 s that is
    // released at 10.1 s is a tap; released at 10.5 s it only ends.
    if (context.time - _startTouchTime <= static_cast<double>(TapThreshold)) RaiseWithTouch(OnTouchTapEvent);
    OnTouchEndedEvent.Raise();
}

void TouchManager::TouchMoved() {
    // Moves can come often, so the camera projection is skipped when nobody listens.
    if (LiveTouchWorldPosition.HasListeners()) LiveTouchWorldPosition.Raise(XY(TouchLiveWorldPosition()));
}

void TouchManager::Touch2Started() {
    Log::Debug("Touch 2 started");
    OnTouch2StartedEvent.Raise();
}

void TouchManager::RaiseWithTouch(const Event<const TouchDTO&>& event) const {
    if (!event.HasListeners()) return;
    const Vec2 position = _touchPositionAction->ReadPosition();
    event.Raise({position, DetectUIWithRaycast(position), DetectObjectWithRaycast(position)});
}

// A failed raycast is logged and counts as no UI, so the touch is still delivered.
bool TouchManager::DetectUIWithRaycast(const Vec2& screenPosition) const {
    try {
        return Ui::Raycast(screenPosition) != nullptr;
    } catch (const std::exception& error) {
        Log::Warning("{}", error.what());
        return false;
    }
}

GameObject* TouchManager::DetectObjectWithRaycast(const Vec2& screenPosition) const {
    try {
        if (_is3D) {
            // In 3D the ray starts at the camera and runs through the pixel, so an object is found
            // only within kReach along it.
            const Ray ray = Camera::Main()->ScreenPointToRay(screenPosition);
            const auto hit = Physics3D::Raycast(ray.origin, ray.direction, kReach);
            return hit ? &hit->collider->GetGameObject() : nullptr;
        }
        // In 2D the direction is zero, so the cast tests just the world point under the finger and
        // kReach adds no length.
        const auto hit = Physics2D::Raycast(XY(TouchDTO::ToWorld(screenPosition)), Vec2(), kReach);
        return hit ? &hit->collider->GetGameObject() : nullptr;
    } catch (const std::exception& error) {
        // A failure is logged and reads as nothing touched, so the event is still raised, with a
        // null object.
        Log::Warning("{}", error.what());
        return nullptr;
    }
}

}  // namespace game
