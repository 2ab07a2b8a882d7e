/*
 * Declares a bullet's settings with their limits and rejects data without a template.
 */
#include "game/weapons/data/BulletDataSO.h"

#include "engine/content/Fields.h"
#include "game/weapons/bullets/BulletBase.h"

namespace game {

void BulletDataSO::Describe(Fields<BulletDataSO>& fields) {
    fields.Setting("bulletTemplate", &BulletDataSO::_bulletTemplate);
    // Zero is ruled out because bullets take their direction from the way of a step, which would
    // then have no length.
    fields.Setting("bulletSpeed", &BulletDataSO::_bulletSpeed, Range::Above(0.0));
    fields.Setting("bulletImaginaryPushMass", &BulletDataSO::_bulletImaginaryPushMass, Range::AtLeast(0.0));
    fields.Setting("despawnTime", &BulletDataSO::_despawnTime, Range::AtLeast(0.0));
}

void BulletDataSO::OnValidate() {
    if (!_bulletTemplate) throw ContentError("a bullet's data needs its bulletTemplate");
}

}  // namespace game
