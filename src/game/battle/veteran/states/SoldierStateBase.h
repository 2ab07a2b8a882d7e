#pragma once

#include <string_view>

#include "engine/ai/states/StateBase.h"
#include "game/battle/veteran/BasePlayerAI.h"
#include "game/battle/veteran/SoldierAIAnimations.h"
#include "game/core/Prelude.h"

namespace game {

/// Base of the state-machine soldier's states. A change takes effect at once, and the step that asked for it runs on.
class SoldierStateBase : public StateBase {
public:
    explicit SoldierStateBase(BasePlayerAI& baseAI) : StateBase(ExitTime::Needed), _baseAI(baseAI) {}

protected:
    /// A decision's roll up to this breaks off what the soldier is doing; one just above it is a retreat.
    static constexpr float kBreakOffChance = 0.3f;
    static bool RollsRetreat(float roll, float upTo = 0.33f) { return roll > kBreakOffChance && roll <= upTo; }

    SoldierAIAnimations& Animations() const { return _baseAI.GetAnimationHandler(); }
    void ChangeTo(std::string_view id) const { Machine().ForceStateChange(id); }
    void ShootOrHide() const { ChangeTo(_baseAI.HasWeapon() ? BasePlayerAI::SHOOT_ID : BasePlayerAI::HIDE_ID); }
    void MoveToCover(float x) const;
    void Retreat() const;

    /// Walks in the way that suits a movement in that direction.
    void PlayWalk(int direction) const;

    BasePlayerAI& _baseAI;  // owns the machine
};

}  // namespace game
