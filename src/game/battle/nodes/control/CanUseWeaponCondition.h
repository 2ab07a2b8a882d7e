#pragma once

#include "engine/ai/trees/AgentTasks.h"
#include "game/core/Prelude.h"
#include "game/weapons/HeldWeaponManager.h"

namespace game {

/// Holds when a weapon is held and ready, which an empty gun is not.
class CanUseWeaponCondition : public ConditionOn<HeldWeaponManager> {
    bool CheckAgent(HeldWeaponManager& slot) override {
        return slot.CurrentWeapon() != nullptr && slot.CurrentWeapon()->CanUse();
    }
};

}  // namespace game
