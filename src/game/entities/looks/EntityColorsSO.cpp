#include "game/entities/looks/EntityColorsSO.h"

#include "engine/content/Fields.h"

namespace game {

void EntityColorsSO::Describe(Fields<EntityColorsSO>& fields) {
    fields.Setting("colSelected", &EntityColorsSO::_colSelected);
    fields.Setting("grDamageAnimation", &EntityColorsSO::_grDamageAnimation);
    fields.Setting("grDamageAnimationTime", &EntityColorsSO::_grDamageAnimationTime);
    fields.Setting("grOutlineAnimation", &EntityColorsSO::_grOutlineAnimation);
    fields.Setting("grBodyHpState", &EntityColorsSO::_grBodyHpState);
    fields.Setting("grConstructionHpState", &EntityColorsSO::_grConstructionHpState);
}

void EntityColorsSO::OnValidate() {
    if (!(_grDamageAnimationTime > 0.0f)) throw ContentError("grDamageAnimationTime must be above 0");
}

}  // namespace game
