#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/ai/states/StateBase.h"

namespace engine {

/// Owns named states and runs one at a time. It is a state itself, so machines nest: an inner one begins at its start
/// state whenever it is entered. An id that names no state is an `InvalidOperation` and changes nothing.
class StateMachine : public StateBase {
public:
    using StateBase::StateBase;

    /// Creates a state from `args`. The first one added is the start state unless another is set.
    template <class T, class... Args>
    T& AddState(std::string_view id, Args&&... args) {
        return static_cast<T&>(Adopt(id, std::make_unique<T>(std::forward<Args>(args)...)));
    }

    template <class T = StateBase>
    T& GetState(std::string_view id) {
        return dynamic_cast<T&>(*Find(id).second);
    }

    void SetStartState(std::string_view id) { _start = &Find(id); }

    /// Enters the start state.
    void Start();
    /// Runs the active state's logic, if there is an active state.
    void Tick();

    /// Leaves the active state and enters the named one, even if it is the same, before returning.
    void ForceStateChange(std::string_view id) { ChangeTo(Find(id)); }
    /// The same, except that a state that needs exit time is only asked to leave; the latest request waits for it.
    void RequestStateChange(std::string_view id);
    /// Lets the waiting request through, if there is one.
    void AllowExit();

    /// Empty while no state is active.
    std::string_view ActiveStateId() const { return _active != nullptr ? _active->first : std::string_view(); }

private:
    using States = std::map<std::string, std::unique_ptr<StateBase>, std::less<>>;
    using Entry = States::value_type;

    void OnEnter() override { Start(); }
    void OnLogic() override { Tick(); }
    void OnExit() override { Leave(); }

    StateBase& Adopt(std::string_view id, std::unique_ptr<StateBase> state);
    Entry& Find(std::string_view id);
    void ChangeTo(Entry& next);
    void Leave();

    States _states;
    Entry* _start = nullptr;
    Entry* _active = nullptr;
    Entry* _waiting = nullptr;
};

}  // namespace engine
