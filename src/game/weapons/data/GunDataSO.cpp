#include "game/weapons/data/GunDataSO.h"

#include "engine/audio/AudioClip.h"
#include "engine/content/Fields.h"

namespace game {

void GunDataSO::Describe(Fields<GunDataSO>& fields) {
    fields.Base<WeaponDataSO>();
    fields.Setting("bulletData", &GunDataSO::_bulletData);
    fields.Setting("maxShots", &GunDataSO::_maxShots);
    fields.Setting("randomnessAngleInDegrees", &GunDataSO::_randomnessAngleInDegrees);
    fields.Setting("bulletCount", &GunDataSO::_bulletCount);
    fields.Setting("shootAudio", &GunDataSO::_shootAudio);
}

void GunDataSO::OnValidate() {
    if (_bulletData == nullptr) throw ContentError("a gun's data needs bulletData");
}

}  // namespace game
