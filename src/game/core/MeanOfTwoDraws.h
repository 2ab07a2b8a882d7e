#pragma once

#include "engine/base/Random.h"
#include "game/core/Prelude.h"

namespace game {

/// A random value that favours the middle of its range.
inline float MeanOfTwoDraws(const Vec2& firstRange, const Vec2& secondRange) {
    const float first = Random::Range(firstRange);
    return 0.5f * (first + Random::Range(secondRange));
}

inline float MeanOfTwoDraws(const Vec2& range) {
    return MeanOfTwoDraws(range, range);
}

}  // namespace game
