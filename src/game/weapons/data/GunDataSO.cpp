/*
 * Adds a gun's settings to those of every weapon and rejects a gun without bullet data.
 */
#include "game/weapons/data/GunDataSO.h"

#include "engine/audio/AudioClip.h"
#include "engine/content/Fields.h"

namespace game {

void GunDataSO::Describe(Fields<GunDataSO>& fields) {
    fields.Base<WeaponDataSO>();
    fields.Setting("bulletData", &GunDataSO::_bulletData);
    fields.Setting("maxShots", &GunDataSO::_maxShots, Range::AtLeast(1));
    fields.Setting("randomnessAngleInDegrees", &GunDataSO::_randomnessAngleInDegrees, Range{0, 180});
    // Every bullet of a shot is spawned in the same frame.
    fields.Setting("bulletCount", &GunDataSO::_bulletCount, Range{1, 100});
    fields.Setting("shootAudio", &GunDataSO::_shootAudio);
}

void GunDataSO::OnValidate() {
    // BulletData() dereferences the pointer unchecked, so it must be set; the shoot audio may stay
    // null.
    if (_bulletData == nullptr) throw ContentError("a gun's data needs bulletData");
}

}  // namespace game
