/*
 * Counts game time up to the fuse length and then asks for the blast in each further frame, which
 * is harmless because the base grants only one.
 */
#include "game/entities/explosives/TimeBasedExplosives.h"

#include "engine/content/Fields.h"

namespace game {

void TimeBasedExplosives::Describe(Fields<TimeBasedExplosives>& fields) {
    fields.Base<ExplosiveEntity>();
    fields.Setting("fuzeTime", &TimeBasedExplosives::_fuzeTime, Range::AtLeast(0));
    fields.State("timer", &TimeBasedExplosives::_timer);
}

void TimeBasedExplosives::Update() {
    _timer += Time::Delta();
    if (_timer >= _fuzeTime) Detonate();
}

}  // namespace game
