/*
 * Passes a level's framing on to the virtual camera, which must be there, and to the confiner,
 * which may be missing.
 */
#include "game/slingshot/CameraController.h"

#include "engine/scene/Screen.h"

namespace game {

void CameraController::Awake() {
    _virtualCamera = RequireComponent<VirtualCamera>();
    _confiner = GetComponent<Confiner2D>();
}

void CameraController::SetSize(float widthInUnits) {
    // Half the width divided by the aspect gives half the height: 0 becomes 23, which at 16:9 is
    // about 12.9.
    _virtualCamera->SetOrthographicSize((widthInUnits == 0.0f ? kDefaultHalfWidth : widthInUnits) / Screen::Aspect());
}

void CameraController::SetConfiner(PolygonCollider2D* shape) {
    if (_confiner) {
        _confiner->SetShape(shape);
    } else {
        Log::Error("No {0} script attached to {1}", TypeName(typeid(Confiner2D)), TypeName(typeid(VirtualCamera)));
    }
}

}  // namespace game
