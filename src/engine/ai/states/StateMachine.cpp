/*
 * Moves a machine between the states it owns. Every change goes through ChangeTo, which leaves the
 * old state before it enters the new one. The start, active and waiting pointers refer to map
 * entries, which stay in place as states are added.
 */
#include "engine/ai/states/StateMachine.h"

namespace engine {

void StateMachine::Start() {
    if (_start == nullptr) throw InvalidOperation("The state machine has no states.");
    ChangeTo(*_start);
}

void StateMachine::Tick() {
    if (_active != nullptr) _active->second->OnLogic();
}

void StateMachine::RequestStateChange(std::string_view id) {
    Entry& next = Find(id);
    if (_active == nullptr || !_active->second->NeedsExitTime()) {
        ChangeTo(next);
        return;
    }
    // Recorded before the state is told, so that OnExitRequest may call AllowExit at once.
    _waiting = &next;
    _active->second->OnExitRequest();
}

void StateMachine::AllowExit() {
    if (_waiting != nullptr) ChangeTo(*_waiting);
}

StateBase& StateMachine::Adopt(std::string_view id, std::unique_ptr<StateBase> state) {
    const auto [entry, added] = _states.emplace(id, std::move(state));
    if (!added) throw InvalidOperation("There already is a state named \"" + entry->first + "\".");
    if (_start == nullptr) _start = &*entry;

    StateBase& adopted = *entry->second;
    // Set before Init, so that Init can already use Machine().
    adopted._machine = this;
    adopted.Init();
    return adopted;
}

StateMachine::Entry& StateMachine::Find(std::string_view id) {
    const auto entry = _states.find(id);
    if (entry == _states.end()) throw InvalidOperation("There is no state named \"" + std::string(id) + "\".");
    return *entry;
}

void StateMachine::ChangeTo(Entry& next) {
    Leave();
    // Set before OnEnter, so that a change made while entering leaves this state properly.
    _active = &next;
    next.second->OnEnter();
}

void StateMachine::Leave() {
    // An exit step may itself change state; whatever it entered is left in turn, so that every enter has its exit.
    while (Entry* leaving = std::exchange(_active, nullptr)) leaving->second->OnExit();
    // Any change drops the pending request, so it cannot fire later against another state.
    _waiting = nullptr;
}

}  // namespace engine
