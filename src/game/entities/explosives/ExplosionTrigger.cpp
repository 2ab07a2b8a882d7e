/*
 * Any collider that enters raises an event for subscribers to act on, and on request the zone's
 * collider is turned back into a trigger in each frame that finds it solid.
 */
#include "game/entities/explosives/ExplosionTrigger.h"

#include "engine/content/Fields.h"

namespace game {

void ExplosionTrigger::Describe(Fields<ExplosionTrigger>& fields) {
    fields.Setting("trigger", &ExplosionTrigger::_trigger);
    fields.Setting("updateTrigger", &ExplosionTrigger::_updateTrigger);
}

void ExplosionTrigger::OnValidate() {
    // `Update` uses the collider without a null check whenever the flag is set.
    if (_updateTrigger && !_trigger) throw ContentError("updateTrigger needs a trigger");
}

void ExplosionTrigger::Update() {
    if (_updateTrigger && !_trigger->IsTrigger()) _trigger->SetTrigger(true);
}

}  // namespace game
