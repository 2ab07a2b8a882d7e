/*
 * Refills through the slot's AllowUseOfWeapon, without looking at what is held, and ends at once.
 */
#pragma once

#include "engine/ai/trees/AgentTasks.h"
#include "game/core/Prelude.h"
#include "game/weapons/HeldWeaponManager.h"

namespace game {

/// Refills the held gun.
class ReloadGun : public ActionOn<HeldWeaponManager> {
    void OnStart() override {
        Agent().AllowUseOfWeapon();
        EndAction(true);
    }
};

}  // namespace game
