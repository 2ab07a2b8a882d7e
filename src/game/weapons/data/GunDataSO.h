#pragma once

#include "game/weapons/data/BulletDataSO.h"
#include "game/weapons/data/WeaponDataSO.h"

namespace engine {
class AudioClip;
}

namespace game {

/// The settings of a gun.
class GunDataSO : public WeaponDataSO {
public:
    static void Describe(Fields<GunDataSO>& fields);

    const BulletDataSO& BulletData() const { return *_bulletData; }
    /// The size of the magazine.
    int MaxShots() const { return _maxShots; }
    /// How far a bullet may stray to either side.
    int RandomnessAngleInDegrees() const { return _randomnessAngleInDegrees; }
    /// Bullets in one shot.
    int BulletCount() const { return _bulletCount; }
    const AudioClip* ShootAudio() const { return _shootAudio; }

private:
    void OnValidate() override;

    const BulletDataSO* _bulletData = nullptr;
    int _maxShots = 0;
    int _randomnessAngleInDegrees = 0;
    int _bulletCount = 1;
    const AudioClip* _shootAudio = nullptr;
};

}  // namespace game
