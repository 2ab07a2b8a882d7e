#pragma once

#include <optional>

#include "game/core/TouchManager.h"

namespace game {

/// The two fingers that turn, aim or stretch a dragged entity, in world units.
struct TwoFingers {
    /// The first two fingers that are not over UI. An active `SecondTouchTester` stands in for the second.
    static std::optional<TwoFingers> Find(const TouchManager& touchManager);

    Vec2 first;
    Vec2 second;
};

}  // namespace game
