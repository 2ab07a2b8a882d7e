/*
 * Projects a pixel through the main camera and flattens the result onto z = 0.
 */
#include "game/core/TouchDTO.h"

#include "engine/camera/Camera.h"

namespace game {

Vec3 TouchDTO::ToWorld(const Vec2& screenPosition) {
    return WithZ(XY(Camera::Main()->ScreenToWorldPoint(screenPosition)));
}

}  // namespace game
