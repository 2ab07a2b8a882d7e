/*
 * Chooses the pair of points for a two-finger gesture.
 */
#include "game/entities/TwoFingers.h"

#include <vector>

#include "game/core/SecondTouchTester.h"

namespace game {

std::optional<TwoFingers> TwoFingers::Find(const TouchManager& touchManager) {
    const std::vector<Vec2> fingers = touchManager.FreeTouchWorldPositions();
    const Ref<SecondTouchTester>& tester = SecondTouchTester::Instance;
    // Tested before the count, so an active tester replaces even a real second finger; it still
    // needs one free finger to pair with.
    if (!fingers.empty() && tester && tester->GetGameObject().IsActive()) {
        return TwoFingers{fingers[0], XY(tester->GetTransform().Position())};
    }
    if (fingers.size() < 2) return std::nullopt;
    return TwoFingers{fingers[0], fingers[1]};
}

}  // namespace game
