/*
 * Starts coroutines and resumes them once their waits are over. `Begin` runs a task at once; when
 * it awaits a `Wait`, `await_suspend` files that wait with the routine in `_current`. `ResumeDue`
 * later tests the wait and resumes the coroutine that it suspended, which may be a task nested in
 * the routine's own. A routine whose `wait` is still null after that has ended and is erased.
 */
#include "engine/async/Routines.h"

#include "engine/base/Log.h"
#include "engine/scene/Time.h"

namespace engine {

struct Routines::Routine {
    Lifeline owner;
    Task<> task;
    Wait* wait = nullptr;  // lives in the suspended coroutine; null while it runs and once it has ended
};

void Wait::await_suspend(std::coroutine_handle<> waiting) {
    continuation = waiting;
    Routines::Get()._current->wait = this;
}

Wait NextFrame(CancellationToken token) {
    // The frame is noted when the wait is made, so a check later in the same frame does not end
    // it.
    return {[frame = Time::FrameCount()] { return Time::FrameCount() > frame; }, std::move(token)};
}

Wait EndOfFrame() {
    return {[] { return true; }, {}, true};
}

Wait Delay(float seconds, CancellationToken token) {
    return {[end = Time::Now() + seconds] { return Time::Now() >= end; }, std::move(token)};
}

Wait RealDelay(float seconds, CancellationToken token) {
    return {[end = Time::RealNow() + seconds] { return Time::RealNow() >= end; }, std::move(token)};
}

Wait WaitUntil(std::function<bool()> condition, CancellationToken token) {
    return {std::move(condition), std::move(token)};
}

void StartRoutine(const Object& owner, Task<> task) {
    Routines::Get().Begin(owner, std::move(task));
}

Routines::Routines() = default;

Routines::~Routines() = default;

void Routines::Begin(const Object& owner, Task<> task) {
    // Each routine is held by pointer, so this reference stays good when the running task starts
    // others and the vector grows.
    Routine& routine = *_routines.emplace_back(std::make_unique<Routine>(Lifeline(&owner), std::move(task)));
    Resume(routine, routine.task._handle);
}

void Routines::ResumeDue(bool atEndOfFrame) {
    // The count is fixed first: routines started during this pass have already run to their first
    // wait and are not tested until a later one.
    for (size_t i = 0, count = _routines.size(); i < count; ++i) {
        Routine& routine = *_routines[i];
        Wait* wait = routine.wait;
        if (wait == nullptr || wait->atEndOfFrame != atEndOfFrame || !routine.owner.IsAlive()) continue;
        routine.wait = nullptr;  // stays so if the condition throws, which ends the routine
        Guarded([&] {
            if (wait->token.IsCancelled() || wait->isOver()) {
                Resume(routine, wait->continuation);
            } else {
                routine.wait = wait;
            }
        });
    }
    std::erase_if(_routines, [](const auto& routine) { return routine->wait == nullptr || !routine->owner.IsAlive(); });
}

void Routines::Resume(Routine& routine, std::coroutine_handle<> continuation) {
    // A running routine may start another. Putting the outer one back lets its next wait be filed
    // with it and not with the inner one.
    Routine* outer = std::exchange(_current, &routine);
    continuation.resume();
    _current = outer;
    if (!routine.task._handle.done()) return;
    try {
        // Rethrows whatever exception ended the task, so that it can be logged here.
        routine.task.await_resume();
    } catch (const Cancelled&) {
        Log::Debug("A routine was cancelled.");
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

}  // namespace engine
