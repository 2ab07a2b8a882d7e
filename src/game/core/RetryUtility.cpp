#include "game/core/RetryUtility.h"

#include <stdexcept>

#include "engine/async/Routines.h"

namespace game {

Task<> RetryUtility::RetryAsync(std::function<Task<>()> operation, int maxAttempts, float delay) {
    for (int attempt = 1; attempt <= maxAttempts; ++attempt) {
        try {
            co_await operation();
            co_return;
        } catch (const std::exception& error) {
            if (attempt == maxAttempts) {
                const std::string message = fmt::format("All {} attempts failed: {}", maxAttempts, error.what());
                Log::Error("{}", message);
                std::throw_with_nested(std::runtime_error(message));
            }
            Log::Error("Attempt {} of {} failed: {}. Retrying in {} seconds... ", attempt, maxAttempts, error.what(),
                       delay);
        }
        co_await Delay(delay);
    }
}

}  // namespace game
