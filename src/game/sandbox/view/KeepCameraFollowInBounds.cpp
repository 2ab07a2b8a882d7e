/*
 * After the frame's movement, LateUpdate pulls this object's x and y back so that the main
 * camera's orthographic view fits in the box; z is left as it was.
 */
#include "game/sandbox/view/KeepCameraFollowInBounds.h"

#include "engine/camera/Camera.h"
#include "engine/content/Fields.h"
#include "game/core/NeededSettings.h"

namespace game {

void KeepCameraFollowInBounds::Describe(Fields<KeepCameraFollowInBounds>& fields) {
    fields.Setting("bounds", &KeepCameraFollowInBounds::_bounds);
}

void KeepCameraFollowInBounds::OnValidate() {
    RequireSettings({{"bounds", _bounds}});
}

void KeepCameraFollowInBounds::LateUpdate() {
    const Camera& camera = *Camera::Main();
    const Vec2 halfView = Vec2(camera.Aspect(), 1.0f) * camera.OrthographicSize();
    const Bounds box = _bounds->WorldBounds();

    Vec3 position = GetTransform().Position();
    for (int axis = 0; axis < 2; ++axis) {
        // The room left for the view's centre: a box half-width of 10 and a half view of 6 give 4,
        // so x stays within 4 of the centre.
        const float play = box.extents[axis] - halfView[axis];
        position[axis] = play > 0.0f ? Clamp(position[axis], box.center[axis] - play, box.center[axis] + play)
                                     : _bounds->GetTransform().Position()[axis];
    }
    GetTransform().SetPosition(position);
}

}  // namespace game
