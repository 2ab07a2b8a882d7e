/*
 * Binds the palette's colours and gradients to their content keys, for EntityColorChanger to read
 * when it computes a look.
 */
#include "game/entities/looks/EntityColorsSO.h"

#include "engine/content/Fields.h"

namespace game {

void EntityColorsSO::Describe(Fields<EntityColorsSO>& fields) {
    fields.Setting("colSelected", &EntityColorsSO::_colSelected);
    fields.Setting("grDamageAnimation", &EntityColorsSO::_grDamageAnimation);
    // EntityColorChanger divides by this time, so zero has to be ruled out here.
    fields.Setting("grDamageAnimationTime", &EntityColorsSO::_grDamageAnimationTime, Range::Above(0));
    fields.Setting("grOutlineAnimation", &EntityColorsSO::_grOutlineAnimation);
    fields.Setting("grBodyHpState", &EntityColorsSO::_grBodyHpState);
    fields.Setting("grConstructionHpState", &EntityColorsSO::_grConstructionHpState);
}

}  // namespace game
