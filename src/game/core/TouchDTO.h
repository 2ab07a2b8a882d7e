#pragma once

#include "game/core/Prelude.h"

namespace game {

/// One press, hold or tap, and what lay under it.
struct TouchDTO {
    /// The point at z = 0 that the main camera now shows at a pixel.
    static Vec3 ToWorld(const Vec2& screenPosition);
    Vec3 TouchWorldPosition() const { return ToWorld(TouchPosition); }

    Vec2 TouchPosition;  // pixels
    bool IsTouchUI = false;
    Ref<GameObject> TouchObject;
};

}  // namespace game
