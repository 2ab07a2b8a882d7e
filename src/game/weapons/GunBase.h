#pragma once

#include "game/weapons/WeaponBase.h"
#include "game/weapons/data/GunDataSO.h"

namespace engine {
class AudioSource;
}

namespace game {

/// Fires bullets from a magazine: one shot for each use, or on and on while it is activated.
class GunBase : public WeaponBase {
public:
    static void Describe(Fields<GunBase>& fields);

    void OnActivate() override;
    /// Reloads by itself, so automatic fire never runs dry.
    void ActivateUpdate() override;

    bool CanUse() const override { return _ammoInGun > 0; }
    void TryUse() override;
    void AllowUse() override { Reload(); }
    void Reload() { _ammoInGun = _gunData->MaxShots(); }

    Event<> GunShotEvent;

private:
    void OnValidate() override;
    void Awake() override;
    void OnDestroy() override;

    void Shoot();
    void KickBack() const;
    void FireBullet() const;
    IParticlesManager* Particles() const;

    Ref<Transform> _bulletSpawnPoint;
    LayerMask _extraHittables;
    Vec2 _kickBackForce;  // the range of the impulse
    Vec2 _recoilAngle;    // its range of directions, in degrees from the gun's up axis
    Ref<GameObject> _muzzlePoint;
    Ref<Transform> _caseDropPoint;
    TemplateOf<Rigidbody> _pfbCase;
    Ref<AudioSource> _audioSource;
    const GunDataSO* _gunData = nullptr;
    int _ammoInGun = 0;
    float _lastActivationTime = 0.0f;
};

}  // namespace game
