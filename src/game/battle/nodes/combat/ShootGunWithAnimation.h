#pragma once

#include "engine/ai/trees/Parameter.h"
#include "engine/animation/ClipTransition.h"
#include "game/battle/nodes/combat/AttackAction.h"
#include "game/core/Prelude.h"

namespace game {

/// Starts a shot clip, whose "Shot" event fires the gun.
class ShootGunWithAnimation : public AttackAction {
public:
    static void Describe(Fields<ShootGunWithAnimation>& fields);

private:
    void OnStart() override;
    void PlayAttack();
    void ShootGun();

    Parameter<ClipTransition> _inputClip;
    Parameter<bool> _isShooting;   // written: true until the clip's end
    bool _triedAttacking = false;  // and has yet to fire
};

}  // namespace game
