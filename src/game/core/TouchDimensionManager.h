#pragma once

#include "game/core/TouchManager.h"

namespace game {

/// Tells the touch manager which physics the scene's touchable objects use.
class TouchDimensionManager final : public Object {
public:
    TouchDimensionManager(TouchManager& touchManager, bool is3D) {
        if (is3D) {
            touchManager.SetMode3D();
        } else {
            touchManager.SetMode2D();
        }
    }
};

}  // namespace game
