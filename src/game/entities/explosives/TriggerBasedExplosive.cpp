/*
 * Ties an explosive to a separate zone: each entry into the zone requests the blast.
 */
#include "game/entities/explosives/TriggerBasedExplosive.h"

#include "engine/content/Fields.h"

namespace game {

void TriggerBasedExplosive::Describe(Fields<TriggerBasedExplosive>& fields) {
    fields.Base<ExplosiveEntity>();
    fields.Setting("trigger", &TriggerBasedExplosive::_trigger);
}

void TriggerBasedExplosive::OnValidate() {
    // The base checks must still run, and `Awake` relies on the trigger being set.
    ExplosiveEntity::OnValidate();
    if (!_trigger) throw ContentError("needs a trigger");
}

void TriggerBasedExplosive::Awake() {
    // Without the base call, `explodeOnDeath` would have no effect here.
    ExplosiveEntity::Awake();
    _trigger->OnTriggerEvent.Add(this, [this] { Detonate(); });
}

}  // namespace game
