#pragma once

#include "engine/ai/trees/Composite.h"
#include "engine/ai/trees/Node.h"
#include "engine/ai/trees/Parameter.h"
#include "game/core/Prelude.h"
#include "game/weapons/data/WeaponType.h"

namespace game {

/// Runs the child for a weapon type; the children stand in the order of `WeaponType`.
class WeaponSwitch : public Composite {
public:
    static void Describe(Fields<WeaponSwitch>& fields);

private:
    Status OnExecute() override;

    bool _dynamic = false;  // looks at the type on every tick, not just the first
    Parameter<WeaponType> _enumCase;

    size_t _current = 0;
    size_t _runningIndex = 0;
};

}  // namespace game
