/*
 * Delays the base's blast by adding up frame time while activated.
 */
#include "game/weapons/explosions/VeskoExplosionAfterTime.h"

#include "engine/content/Fields.h"

namespace game {

void VeskoExplosionAfterTime::Describe(Fields<VeskoExplosionAfterTime>& fields) {
    fields.Base<VeskoExplosion>();
    fields.Setting("timeTillExplode", &VeskoExplosionAfterTime::_timeTillExplode, Range::AtLeast(0.0));
    fields.State("activated", &VeskoExplosionAfterTime::_activated);
    fields.Operation("Activate", &VeskoExplosionAfterTime::Activate);
}

void VeskoExplosionAfterTime::Update() {
    if (!_activated || HasDetonated()) return;
    // With a limit of 1 and frames of 0.4, three updates reach 1.2 and the fourth detonates.
    if (_timeElapsed < _timeTillExplode) {
        _timeElapsed += Time::Delta();
        return;
    }
    // This only files the request, which the base's FixedUpdate carries out; lowering _activated
    // keeps it from being filed again.
    Detonate();
    _activated = false;
}

}  // namespace game
