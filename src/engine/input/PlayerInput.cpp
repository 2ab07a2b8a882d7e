/*
 * Makes one live action for each entry of the action asset and, while enabled, passes on to them
 * the finger changes and the time raised by Input. The live actions stand in the order of the
 * asset's entries, and lookup by name relies on that shared index.
 */
#include "engine/input/PlayerInput.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/content/Fields.h"

namespace engine {

void PlayerInput::Describe(Fields<PlayerInput>& fields) {
    fields.Setting("actions", &PlayerInput::_actions);
}

InputAction& PlayerInput::FindAction(std::string_view name) const {
    for (size_t i = 0; i < _live.size(); ++i) {
        if (_actions->Actions()[i].first == name) return *_live[i];
    }
    throw InvalidOperation(fmt::format("There is no input action \"{}\".", name));
}

bool PlayerInput::HasAction(std::string_view name) const {
    // Asks the asset and not the live actions, which do not exist until OnValidate has run.
    return _actions != nullptr &&
           std::ranges::any_of(_actions->Actions(), [&](const auto& action) { return action.first == name; });
}

void PlayerInput::OnValidate() {
    if (_actions == nullptr) throw ContentError("PlayerInput needs its actions");
    // Each action is allocated on its own, so references from FindAction stay valid while the
    // vector grows.
    for (const auto& [name, binding] : _actions->Actions()) _live.push_back(std::make_unique<InputAction>(binding));
}

void PlayerInput::OnEnable() {
    Input::Get().FingerChanged.Add(this, &PlayerInput::OnFingerChanged);
    Input::Get().TimePassed.Add(this, &PlayerInput::OnTimePassed);
}

void PlayerInput::OnDisable() {
    Input::Get().FingerChanged.RemoveAll(this);
    Input::Get().TimePassed.RemoveAll(this);
}

void PlayerInput::OnFingerChanged(const FingerEvent& event, int slot) {
    // Positions come first, so that whoever hears of a press can ask where it is.
    for (const auto handle : {&InputAction::MoveTo, &InputAction::PressOrRelease}) {
        // Position and press of one finger may belong to different actions, so each handler runs
        // over all actions before the next begins.
        for (const auto& action : _live) {
            if (action->_binding.finger == slot) Guarded([&] { (*action.*handle)(event); });
        }
    }
}

void PlayerInput::OnTimePassed(double time) {
    for (const auto& action : _live) action->PassTime(time);
}

}  // namespace engine
