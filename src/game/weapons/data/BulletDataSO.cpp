#include "game/weapons/data/BulletDataSO.h"

#include "engine/content/Fields.h"
#include "game/weapons/bullets/BulletBase.h"

namespace game {

void BulletDataSO::Describe(Fields<BulletDataSO>& fields) {
    fields.Setting("bulletTemplate", &BulletDataSO::_bulletTemplate);
    fields.Setting("bulletSpeed", &BulletDataSO::_bulletSpeed);
    fields.Setting("bulletImaginaryPushMass", &BulletDataSO::_bulletImaginaryPushMass);
    fields.Setting("despawnTime", &BulletDataSO::_despawnTime);
}

}  // namespace game
