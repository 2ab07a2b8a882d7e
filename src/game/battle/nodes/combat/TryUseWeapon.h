#pragma once

#include "engine/ai/trees/AgentTasks.h"
#include "game/core/Prelude.h"
#include "game/weapons/HeldWeaponManager.h"

namespace game {

/// Uses the held weapon if it is ready.
class TryUseWeapon : public ActionOn<HeldWeaponManager> {
    void OnStart() override {
        Agent().UseWeapon();
        EndAction(true);
    }
};

}  // namespace game
