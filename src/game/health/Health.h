#pragma once

#include "game/health/HealthBase.h"

namespace game {

/// The health that explosives, sweeping bullets and the body model act on. It still takes damage when dead.
class Health : public HealthBase {
public:
    static void Describe(Fields<Health>& fields);

    /// Impact damage: drains the fragile pool and raises no event.
    void DamageFragile(float damage, DamageType damageType) { DrainFragile(damage, damageType); }
};

}  // namespace game
