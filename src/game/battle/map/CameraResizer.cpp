/*
 * Sizes the camera once in Start and again in each Update, so a changed aspect is followed: a
 * width of 10 at aspect 2 gives size 5.
 */
#include "game/battle/map/CameraResizer.h"

#include "engine/content/Fields.h"

namespace game {

void CameraResizer::Describe(Fields<CameraResizer>& fields) {
    fields.Setting("targetWidth", &CameraResizer::_targetWidth, Range::Above(0));
}

void CameraResizer::Start() {
    _mainCamera = RequireComponent<Camera>();
    UpdateCameraSize();
}

}  // namespace game
