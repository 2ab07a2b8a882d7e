/*
 * Drives a soldier's attacks from operations that content wires up. Activation starts the looping
 * attack sequence for fists and weapons other than guns. A gun is polled through `CheckForShoot`
 * instead, which fires once enough time has passed since the last shot.
 */
#include "game/characters/soldier/SoldierAI.h"

#include "engine/base/Random.h"
#include "engine/content/Fields.h"
#include "engine/render/Renderer.h"
#include "game/weapons/GunBase.h"

namespace game {

void SoldierAI::Describe(Fields<SoldierAI>& fields) {
    fields.Base<SoldierEntity>();
    fields.Setting("renderers", &SoldierAI::_renderers);
    fields.State("timeSinceLastShot", &SoldierAI::_timeSinceLastShot);
    fields.State("totalPausedTime", &SoldierAI::_totalPausedTime);
    fields.State("frozen", &SoldierAI::_frozen);
    fields.Operation("Activated", &SoldierAI::Activated);
    fields.Operation("CheckForShoot", &SoldierAI::CheckForShoot);
    fields.Operation("Paused", &SoldierAI::Paused);
    fields.Operation("Unpaused", &SoldierAI::Unpaused);
}

void SoldierAI::Awake() {
    SoldierEntity::Awake();
    // Sets the last shot to a random moment between the stored time and now, so that soldiers that
    // wake together need not fire in step. With a stored 0 at time 10, it falls somewhere from 0
    // to 10.
    _timeSinceLastShot = Random::Range(_timeSinceLastShot, Time::Now());
}

void SoldierAI::ShowRenderers(bool shown) const {
    for (const Ref<Renderer>& renderer : _renderers) {
        if (renderer) renderer->SetEnabled(shown);
    }
}

const WeaponBase* SoldierAI::HeldGun() const {
    WeaponBase* weapon = WeaponController() != nullptr ? WeaponController()->CurrentWeapon() : nullptr;
    // Null stands for an empty slot and also for a held weapon that is not a gun.
    return weapon != nullptr ? weapon->As<GunBase>() : nullptr;
}

void SoldierAI::Activated() {
    if (WeaponController() == nullptr || HeldGun() != nullptr) return;
    AnimationController().PlayAttack(WeaponController()->CurrentWeaponType(), true, false);
}

void SoldierAI::CheckForShoot() {
    const WeaponBase* gun = HeldGun();
    // The wait must be longer than the rate, not equal to it: with a rate of 0.5 and a shot at
    // 10.0, a call at 10.5 does nothing yet.
    if (_frozen || gun == nullptr || Time::Now() - _timeSinceLastShot <= gun->WeaponData()->RateOfUse()) return;
    AnimationController().PlayShoot(true);
    _timeSinceLastShot = Time::Now();
}

void SoldierAI::Paused() {
    _frozen = true;
    _pauseStartTime = Time::Now();
}

// Content ends a pause on several events, also where none began; only a pause that did is counted.
void SoldierAI::Unpaused() {
    if (!std::exchange(_frozen, false)) return;
    const float span = Time::Now() - _pauseStartTime;
    _totalPausedTime += span;
    // Moving the shot along keeps the wait that had already passed. After a shot at 10 and a pause
    // from 11 to 15, the shot counts as fired at 14, so 1 second has passed, as when the pause
    // began.
    _timeSinceLastShot += span;
}

}  // namespace game
