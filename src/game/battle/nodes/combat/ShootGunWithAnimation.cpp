/*
 * Starts a shot clip and ends the action at once, leaving the gun to be fired later by callbacks
 * on the animation state. PlayAttack hooks ShootGun to the shot event, and _triedAttacking records
 * that a clip has been started whose shot is still owed.
 */
#include "game/battle/nodes/combat/ShootGunWithAnimation.h"

#include "engine/ai/trees/TreeFields.h"
#include "game/characters/soldier/SoldierAnimationStates.h"

namespace game {

void ShootGunWithAnimation::Describe(Fields<ShootGunWithAnimation>& fields) {
    fields.Base<AttackAction>();
    fields.Setting("inputClip", &ShootGunWithAnimation::_inputClip);
    fields.Setting("isShooting", &ShootGunWithAnimation::_isShooting);
}

void ShootGunWithAnimation::OnStart() {
    const bool hasClip = static_cast<bool>(_inputClip.Get());
    NoteWeaponType();
    if (hasClip) PlayAttack();
    EndAction(hasClip);
}

void ShootGunWithAnimation::PlayAttack() {
    // A gun that is quicker than its clip would otherwise never reach the event.
    if (_triedAttacking && _state && _state->Weight() >= kLeastShotWeight) ShootGun();

    // An owed shot is settled above, before the clip restarts.
    PlayFromStart(_inputClip.Get());
    _triedAttacking = true;
    _isShooting.Set(true);
    _state->On(kShotEvent).Add(this, &ShootGunWithAnimation::ShootGun);
    _state->OnEnd.Add(this, [this] { _isShooting.Set(false); });
}

void ShootGunWithAnimation::ShootGun() {
    if (!StillHoldsItsWeapon()) return;
    // Firing clears the debt, so a restart after the event fires no second shot.
    Agent().UseWeapon();
    _triedAttacking = false;
}

}  // namespace game
