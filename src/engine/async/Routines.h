#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/base/Object.h"
#include "engine/base/System.h"

namespace engine {

/// What a routine awaits. It is checked once a frame, after the updates or at the frame's end.
struct [[nodiscard]] Wait {
    std::function<bool()> isOver;
    CancellationToken token;
    bool atEndOfFrame = false;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiting);
    void await_resume() const {
        if (token.IsCancelled()) throw Cancelled();
    }

    std::coroutine_handle<> continuation = nullptr;
};

Wait NextFrame(CancellationToken token = {});
/// After drawing and before this frame's destructions.
Wait EndOfFrame();
/// In game time, which stands still while the game is paused.
Wait Delay(float seconds, CancellationToken token = {});
Wait RealDelay(float seconds, CancellationToken token = {});
/// The condition is first tested at the next check, not at once.
Wait WaitUntil(std::function<bool()> condition, CancellationToken token = {});

/// Runs `task` at once up to its first wait. The routine ends with its owner: it is then not resumed again, and its
/// locals are destroyed after the owner is gone. An exception ends it and is logged.
void StartRoutine(const Object& owner, Task<> task);

/// Resumes the waiting routines, in the order in which they were started.
class Routines : public System<Routines> {
public:
    Routines();
    ~Routines();

    void ResumeAfterUpdate() { ResumeDue(false); }
    void ResumeAtEndOfFrame() { ResumeDue(true); }
    size_t Count() const { return _routines.size(); }

private:
    friend struct Wait;
    friend void StartRoutine(const Object& owner, Task<> task);
    struct Routine;

    void Begin(const Object& owner, Task<> task);
    void ResumeDue(bool atEndOfFrame);
    void Resume(Routine& routine, std::coroutine_handle<> continuation);

    std::vector<std::unique_ptr<Routine>> _routines;
    Routine* _current = nullptr;
};

}  // namespace engine
