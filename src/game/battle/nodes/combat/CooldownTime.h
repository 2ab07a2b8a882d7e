#pragma once

#include "engine/ai/trees/AgentTasks.h"
#include "engine/ai/trees/Parameter.h"
#include "game/core/Prelude.h"
#include "game/weapons/HeldWeaponManager.h"

namespace game {

/// Writes the seconds that the held weapon takes to reload, if there is one.
class CooldownTime : public ActionOn<HeldWeaponManager> {
public:
    static void Describe(Fields<CooldownTime>& fields);

private:
    void OnStart() override;

    Parameter<float> _cooldownTime;
};

}  // namespace game
