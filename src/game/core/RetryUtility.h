#pragma once

#include <functional>

#include "engine/async/Task.h"
#include "game/core/Prelude.h"

namespace game {

/// Runs an asynchronous operation again when it fails.
class RetryUtility {
public:
    /// `delay` is in seconds of game time. When the last attempt fails, so does this, with that failure nested inside.
    static Task<> RetryAsync(std::function<Task<>()> operation, int maxAttempts, float delay);
};

}  // namespace game
