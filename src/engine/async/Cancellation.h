#pragma once

#include <exception>
#include <memory>
#include <utility>

namespace engine {

/// Thrown by a wait whose token was cancelled. If nothing catches it, it ends the routine quietly.
struct Cancelled : std::exception {
    const char* what() const noexcept override { return "The operation was cancelled."; }
};

/// What a wait watches. A default token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;
    bool IsCancelled() const { return _cancelled && *_cancelled; }
    bool operator==(const CancellationToken&) const = default;

private:
    friend class CancellationSource;
    explicit CancellationToken(std::shared_ptr<const bool> cancelled) : _cancelled(std::move(cancelled)) {}

    std::shared_ptr<const bool> _cancelled;
};

/// Cancels the waits that watch its token, at their next check. Dropping a source does not cancel it.
class CancellationSource {
public:
    CancellationToken Token() const { return CancellationToken(_cancelled); }
    bool IsCancelled() const { return *_cancelled; }
    void Cancel() { *_cancelled = true; }

private:
    std::shared_ptr<bool> _cancelled = std::make_shared<bool>(false);
};

}  // namespace engine
