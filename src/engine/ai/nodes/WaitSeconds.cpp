/*
 * Runs until the owner's elapsed time has advanced by the set span.
 */
#include "engine/ai/nodes/WaitSeconds.h"

#include "engine/ai/trees/TreeFields.h"

namespace engine {

void WaitSeconds::Describe(Fields<WaitSeconds>& fields) {
    fields.Setting("seconds", &WaitSeconds::_seconds, Range::AtLeast(0));
}

void WaitSeconds::OnStart() {
    _startTime = Owner().ElapsedTime();
}

void WaitSeconds::OnUpdate() {
    // A span of 0 ends in the starting tick, because ActionTask updates right after starting.
    if (Owner().ElapsedTime() - _startTime >= _seconds.Get()) EndAction(true);
}

}  // namespace engine
