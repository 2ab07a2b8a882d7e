#pragma once

#include "engine/ai/trees/AgentTasks.h"
#include "engine/ai/trees/Parameter.h"
#include "game/core/Prelude.h"
#include "game/weapons/HeldWeaponManager.h"

namespace game {

/// Writes the seconds between two uses of the held weapon, if there is one.
class RateOfUse : public ActionOn<HeldWeaponManager> {
public:
    static void Describe(Fields<RateOfUse>& fields);

private:
    void OnStart() override;

    Parameter<float> _rateOfUse;
};

}  // namespace game
