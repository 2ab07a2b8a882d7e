/*
 * Adds the operation for impact damage to those HealthBase describes.
 */
#include "game/health/Health.h"

#include "engine/content/Fields.h"

namespace game {

void Health::Describe(Fields<Health>& fields) {
    fields.Base<HealthBase>();
    fields.Operation("DamageFragile", &Health::DamageFragile);
}

}  // namespace game
