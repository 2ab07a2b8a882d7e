/*
 * A coroutine that starts only when resumed. Awaiting a `Task` stores the awaiting coroutine as
 * `caller` and enters the body; at its end control goes back to `caller`, whose `await_resume`
 * takes the result or rethrows the failure. The `Task` owns the coroutine's frame, promise and
 * result included, and destroys it.
 */
#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace engine {
namespace detail {

struct PromiseBase {
    struct ResumeCaller : std::suspend_always {
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> finished) noexcept {
            return finished.promise().caller;
        }
    };

    // Nothing of the body runs before the first resume, which leaves time to set `caller`.
    std::suspend_always initial_suspend() noexcept { return {}; }
    // Suspends at the end instead of freeing the frame, because `done()` and `await_resume` still
    // read it afterwards.
    ResumeCaller final_suspend() noexcept { return {}; }
    void unhandled_exception() { failure = std::current_exception(); }

    // A task that is resumed directly has no caller; the no-op handle then simply lets `resume`
    // return.
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
};

template <class T>
struct Promise : PromiseBase {
    void return_value(T value) { result = std::move(value); }
    T Take() { return std::move(result.value()); }

    std::optional<T> result;
};

template <>
struct Promise<void> : PromiseBase {
    void return_void() {}
    void Take() {}
};

}  // namespace detail

/// A coroutine. It begins when it is awaited or handed to `StartRoutine` (see "Routines.h").
/// Take parameters by value, and do not write one as a lambda with captures: neither would outlive the first wait.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::Promise<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    // The source is left with null, so only one of the two destroys the frame.
    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    Task& operator=(Task&&) = delete;
    ~Task() {
        if (_handle) _handle.destroy();
    }

    bool await_ready() const noexcept { return false; }

    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) noexcept {
        _handle.promise().caller = caller;
        return _handle;
    }

    T await_resume() {
        if (_handle.promise().failure) std::rethrow_exception(_handle.promise().failure);
        return _handle.promise().Take();
    }

private:
    friend class Routines;
    explicit Task(std::coroutine_handle<promise_type> handle) : _handle(handle) {}

    std::coroutine_handle<promise_type> _handle;
};

}  // namespace engine
