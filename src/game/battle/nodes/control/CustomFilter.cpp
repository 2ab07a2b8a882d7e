/*
 * Rations the child's ticks with a cooldown counted by a frame routine. When the routine ends it
 * grants one tick, which the next allowed pass spends whatever the child returns.
 */
#include "game/battle/nodes/control/CustomFilter.h"

#include <utility>

#include "engine/ai/trees/TreeFields.h"
#include "engine/async/Routines.h"

namespace game {

void CustomFilter::Describe(Fields<CustomFilter>& fields) {
    fields.Base<Decorator>();
    fields.Setting("coolDownTime", &CustomFilter::_coolDownTime, Range::AtLeast(0));
    fields.Setting("inactiveWhenLimited", &CustomFilter::_inactiveWhenLimited);
}

Status CustomFilter::OnExecute() {
    if (GetStatus() == Status::Failure) return Status::Failure;
    if (!_child) return Status::Optional;
    if (_currentTime > 0.0f) return _inactiveWhenLimited ? Status::Optional : Status::Failure;
    if (std::exchange(_canExecute, false)) return _child->Execute();
    // The grant starts out false, so with a cooldown of 5 the child first runs about 5 seconds
    // after the first pass.
    if (!_coolingDown) StartRoutine(*this, Cooldown());
    return Status::Failure;
}

Task<> CustomFilter::Cooldown() {
    _coolingDown = true;
    _currentTime = _coolDownTime.Get();
    while (_currentTime > 0.0f) {
        co_await NextFrame();
        _currentTime -= Time::Delta();
    }
    _coolingDown = false;
    _canExecute = true;
}

}  // namespace game
