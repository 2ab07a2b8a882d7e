/*
 * Exposes a gun's settings and operations to content, arms the gun through Setup and refills it
 * after a wait. Both paths end in Reload, which raises the count to `_bulletCount`.
 */
#include "game/battle/veteran/HeldGun.h"

#include "engine/async/Routines.h"
#include "engine/content/Fields.h"

namespace game {

void HeldGun::Describe(Fields<HeldGun>& fields) {
    fields.Setting("hasGun", &HeldGun::_hasGun);
    fields.Setting("bulletCount", &HeldGun::_bulletCount, Range::AtLeast(1));
    fields.Setting("reloadTime", &HeldGun::_reloadTime, Range::AtLeast(0));
    fields.Setting("shootingTime", &HeldGun::_shootingTime, Range::AtLeast(0));
    fields.Setting("damagePoints", &HeldGun::_damagePoints, Range::AtLeast(0));
    fields.State("currentBulletCount", &HeldGun::_currentBulletCount);
    fields.Operation("Setup", &HeldGun::Setup);
    fields.Operation("Reload", &HeldGun::Reload);
    fields.Operation("Shoot", &HeldGun::Shoot);
    fields.Operation("ShootRaycast", &HeldGun::ShootRaycast);
}

void HeldGun::Setup(int bulletCount, float reloadTime, float shootingTime, float damagePoints) {
    _bulletCount = bulletCount;
    _reloadTime = reloadTime;
    _shootingTime = shootingTime;
    _damagePoints = damagePoints;
    _hasGun = true;
    // This must follow the new `_bulletCount`, or the magazine would be filled to the old size.
    Reload();
}

Task<> HeldGun::ReloadOverTime() {
    constexpr float kSeconds = 2.0f;
    // The flag is up for the length of the wait. The count changes only after it, so CanShoot can
    // be true while IsReloading is too.
    _reloading = true;
    co_await Delay(kSeconds);
    Reload();
    _reloading = false;
}

}  // namespace game
