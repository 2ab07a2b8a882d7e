/*
 * Uses the number of the weapon type as the index of the child to tick.
 */
#include "game/battle/nodes/control/WeaponSwitch.h"

#include "engine/ai/trees/TreeFields.h"

namespace game {

void WeaponSwitch::Describe(Fields<WeaponSwitch>& fields) {
    fields.Base<Composite>();
    fields.Setting("dynamic", &WeaponSwitch::_dynamic);
    fields.Setting("enumCase", &WeaponSwitch::_enumCase);
}

Status WeaponSwitch::OnExecute() {
    if (_children.empty()) return Status::Optional;
    if (GetStatus() == Status::Resting || _dynamic) {
        _current = static_cast<size_t>(_enumCase.Get());
        // The running index is within the list here: it starts at 0 and is later set only to an
        // index that has passed the bounds check below.
        if (_current != _runningIndex) _children[_runningIndex]->Reset();
    }
    if (_current >= _children.size()) return Status::Failure;

    const Status status = _children[_current]->Execute();
    if (status == Status::Running) _runningIndex = _current;
    return status;
}

}  // namespace game
