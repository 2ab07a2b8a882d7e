#pragma once

#include "engine/ai/trees/AgentTasks.h"
#include "game/core/Prelude.h"
#include "game/weapons/HeldWeaponManager.h"

namespace game {

/// Holds when a weapon is held.
class HasWeapon : public ConditionOn<HeldWeaponManager> {
    bool CheckAgent(HeldWeaponManager& slot) override { return slot.CurrentWeapon() != nullptr; }
};

}  // namespace game
