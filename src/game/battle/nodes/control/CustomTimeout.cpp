/*
 * Draws a random wait when enabled and measures it on the owner's clock. With a range of 2 to 4
 * and a draw of 3, enabling at 10 makes the check hold from 13 on.
 */
#include "game/battle/nodes/control/CustomTimeout.h"

#include <fmt/core.h>

#include "engine/ai/trees/TreeFields.h"
#include "engine/base/Random.h"

namespace game {

void CustomTimeout::Describe(Fields<CustomTimeout>& fields) {
    fields.Base<ConditionTask>();
    fields.Setting("minRandom", &CustomTimeout::_minRandom, Range::AtLeast(0));
    fields.Setting("maxRandom", &CustomTimeout::_maxRandom, Range::AtLeast(0));
    fields.Setting("timeout", &CustomTimeout::_timeout);
}

void CustomTimeout::Enable() {
    _startTime = Owner().ElapsedTime();
    // Overwrites the timeout setting, so a configured value lasts only until the first enabling.
    _timeout.Set(Random::Range(_minRandom, _maxRandom));
}

float CustomTimeout::Elapsed() const {
    return Owner().ElapsedTime() - _startTime;
}

std::string CustomTimeout::Info() const {
    return fmt::format("Timeout {0:.2f}/{1}", Elapsed(), _timeout.Get());
}

}  // namespace game
