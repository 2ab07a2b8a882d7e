#pragma once

#include <array>
#include <string>

#include "engine/base/Random.h"
#include "game/core/Prelude.h"

namespace game {

/// The item ids of the balls.
class BallSpawnOverride {
public:
    static constexpr std::array BALLS_ID{"volleyball", "football", "basketball"};

    static std::string GetRandomBallId() { return BALLS_ID[Random::Index(BALLS_ID.size())]; }
};

}  // namespace game
