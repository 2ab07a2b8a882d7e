/*
 * Awaits an operation until it succeeds or the attempts run out, logging each failure. With three
 * attempts there are at most two delays, as the last failure throws instead of waiting.
 */
#include "game/core/RetryUtility.h"

#include <cxxabi.h>

#include <stdexcept>
#include <typeinfo>

#include "engine/async/Routines.h"
#include "engine/scene/GameObject.h"

namespace game {
namespace {

/// The error being handled as the log shows it: its kind, then its message when it has one.
std::string TextOfCurrentError() {
    // Null when the exception is not a C++ one, hence the fallback text.
    const std::type_info* type = abi::__cxa_current_exception_type();
    std::string kind = type != nullptr ? TypeName(*type) : "unknown error";
    try {
        // Rethrowing is the way to reach the message of an error caught by `...`; it works only
        // while a handler is active.
        throw;
    } catch (const std::exception& error) {
        return kind + ": " + error.what();
    } catch (...) {
        return kind;
    }
}

}  // namespace

Task<> RetryUtility::RetryAsync(std::function<Task<>()> operation, int maxAttempts, float delay) {
    for (int attempt = 1; attempt <= maxAttempts; ++attempt) {
        try {
            co_await operation();
            co_return;
        } catch (...) {
            const std::string error = TextOfCurrentError();
            if (attempt == maxAttempts) {
                const std::string message = fmt::format("All {} attempts failed: {}", maxAttempts, error);
                Log::Error("{}", message);
                // Must stay inside the handler, because it nests the exception being handled at
                // that moment.
                std::throw_with_nested(std::runtime_error(message));
            }
            Log::Error("Attempt {} of {} failed: {}. Retrying in {} seconds... ", attempt, maxAttempts, error, delay);
        }
        // Stands outside the handler because C++ forbids co_await within a catch block.
        co_await Delay(delay);
    }
}

}  // namespace game
