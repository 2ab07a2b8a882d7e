/*
 * Keeps a gun's magazine count and timings, and answers from them whether it can shoot and how
 * full it is.
 */
#pragma once

#include "engine/async/Task.h"
#include "game/core/Prelude.h"

namespace game {

/// The magazine and timings of a gun that fires nothing itself.
class HeldGun : public Component {
public:
    static void Describe(Fields<HeldGun>& fields);

    void Setup(int bulletCount, float reloadTime, float shootingTime, float damagePoints);
    bool HasGun() const { return _hasGun; }
    bool CanShoot() const { return _currentBulletCount > 0.0f; }
    // With 3 of 12 bullets left this is 0.25. `_bulletCount` is the divisor and must be above
    // zero, which its initial value is not.
    float GetBulletsLeftPercent() const { return _currentBulletCount / static_cast<float>(_bulletCount); }
    bool IsReloading() const { return _reloading; }

    void Reload() { _currentBulletCount = static_cast<float>(_bulletCount); }
    Task<> ReloadOverTime();

    void Shoot() {}
    void ShootRaycast() {}

private:
    bool _hasGun = false;
    int _bulletCount = 0;
    float _reloadTime = 0.0f;
    float _shootingTime = 0.0f;
    float _damagePoints = 0.0f;
    bool _reloading = false;
    // Setting `_bulletCount` doesn't fill this: from its initial zero, CanShoot stays false until
    // Setup or a reload raises it.
    float _currentBulletCount = 0.0f;
};

}  // namespace game
