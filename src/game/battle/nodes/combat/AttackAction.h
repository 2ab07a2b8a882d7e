#pragma once

#include "engine/ai/trees/AgentTasks.h"
#include "engine/ai/trees/Parameter.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/AnimationState.h"
#include "engine/animation/ClipTransition.h"
#include "game/core/Prelude.h"
#include "game/weapons/HeldWeaponManager.h"
#include "game/weapons/data/WeaponType.h"

namespace game {

/// Base of the attacks. They end in the tick in which they start their clip; its events do the rest.
class AttackAction : public ActionOn<HeldWeaponManager> {
public:
    static void Describe(Fields<AttackAction>& fields);

protected:
    void NoteWeaponType() { _weaponType = Agent().CurrentWeaponType(); }
    void PlayFromStart(const ClipTransition& clip) { _state = _animationPlayer.Get()->PlayFromStart(clip); }

    /// A weapon that was switched during the clip silences the rest of its events.
    bool StillHoldsItsWeapon();

    Parameter<Ref<AnimationPlayer>> _animationPlayer;
    Ref<AnimationState> _state;
    WeaponType _weaponType = WeaponType::None;  // when the attack began
};

}  // namespace game
