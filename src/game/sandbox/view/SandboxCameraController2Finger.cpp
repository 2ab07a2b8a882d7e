/*
 * Update polls the touches each frame, drops those on the interface and hands the first two left
 * to Follow, which compares them with the stored gesture. Selection events switch the gestures off
 * and on through _objectSelected. With fewer than two free fingers the gesture is cleared, so the
 * next one begins without a jump.
 */
#include "game/sandbox/view/SandboxCameraController2Finger.h"

#include <utility>

#include "engine/inject/Container.h"
#include "engine/input/Input.h"
#include "game/entities/SpawnableEntity.h"

namespace game {

void SandboxCameraController2Finger::Inject(Container& container) {
    SandboxCameraBase::Inject(container);
    _selectionManager = &container.Resolve<ISelectionManager>();
}

void SandboxCameraController2Finger::Awake() {
    _selectionManager->OnSelect.Add(this, &SandboxCameraController2Finger::HandleSelect);
    _selectionManager->OnUnselect.Add(this, &SandboxCameraController2Finger::HandleUnselect);
    SandboxCameraBase::Awake();
}

void SandboxCameraController2Finger::Dispose() {
    if (!_selectionManager) return;
    _selectionManager->OnSelect.RemoveAll(this);
    _selectionManager->OnUnselect.RemoveAll(this);
}

void SandboxCameraController2Finger::HandleSelect(const SpawnableEntity& entity) {
    // Takes x and y from the entity but keeps the follow object's own depth.
    _followObject->SetPosition(WithZ(XY(entity.GetFollowTarget().Position()), _followObject->Position().z));
    _objectSelected = true;
}

void SandboxCameraController2Finger::Update() {
    // Comes before the selection check, so a zoom under way still finishes while an entity is
    // selected.
    EaseZoom(Time::Delta());
    if (_objectSelected) return;

    const std::vector<Vec2> fingers = FreeFingers();
    if (fingers.size() < 2) {
        _gesture = {};
    } else {
        Follow(fingers[0] - fingers[1], (fingers[0] + fingers[1]) / 2.0f);
    }
}

std::vector<Vec2> SandboxCameraController2Finger::FreeFingers() const {
    std::vector<Vec2> fingers;
    for (const Touch& touch : Input::Touches()) {
        if (!_touchManager->DetectUIWithRaycast(touch.position)) fingers.push_back(InScreenHeights(touch.position));
    }
    return fingers;
}

// The first frame just stores the fingers. The second sets started and returns before storing, so
// the third measures from the first frame's positions. From then on each frame is compared with
// the one before it. Fingers that last met on one point skip the pinch and the pan for a frame.
void SandboxCameraController2Finger::Follow(const Vec2& currentDistance, const Vec2& currentMidPoint) {
    if (!IsNearZero(_gesture.previousDistance)) {
        if (!std::exchange(_gesture.started, true)) return;
        Pinch(_gesture.previousDistance, currentDistance);
        Pan(currentMidPoint - _gesture.previousMidPoint);
    }
    _gesture.previousDistance = currentDistance;
    _gesture.previousMidPoint = currentMidPoint;
}

}  // namespace game
