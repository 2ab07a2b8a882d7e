#pragma once

#include <cstdint>

#include "engine/base/Object.h"

namespace engine {

class StateMachine;

/// Whether a state gives way to any request, or only to forced ones until it calls `StateMachine::AllowExit`.
enum class ExitTime : uint8_t { NotNeeded, Needed };

/// One state of a `StateMachine`. Its steps may request changes, and run on to their end afterwards.
class StateBase : public Object {
public:
    explicit StateBase(ExitTime exitTime = ExitTime::NotNeeded) : _exitTime(exitTime) {}

    bool NeedsExitTime() const { return _exitTime == ExitTime::Needed; }

protected:
    /// The machine that this state was added to.
    StateMachine& Machine() const;

private:
    friend class StateMachine;

    /// Once, on being added to a machine.
    virtual void Init() {}
    virtual void OnEnter() {}
    virtual void OnLogic() {}
    virtual void OnExit() {}
    /// For a state that needs exit time: a change is waiting for it.
    virtual void OnExitRequest() {}

    ExitTime _exitTime;
    StateMachine* _machine = nullptr;  // owns this state
};

}  // namespace engine
