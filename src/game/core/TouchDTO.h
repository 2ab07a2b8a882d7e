#pragma once

#include "game/core/Prelude.h"

namespace game {

/// One press, hold or tap, and what lay under it.
struct TouchDTO {
    /// Where the position shows in the world now, at z = 0.
    Vec3 TouchWorldPosition() const;

    Vec2 TouchPosition;  // pixels
    bool IsTouchUI = false;
    Ref<GameObject> TouchObject;
};

}  // namespace game
