#pragma once

#include "game/health/VeskoPlayHealth.h"

namespace game {

/// Passes the damage of a secondary collider on to a main health. Impacts stay with its own fragile pool.
class SubVeskoPlayHealth : public VeskoPlayHealth {
public:
    static void Describe(Fields<SubVeskoPlayHealth>& fields);

    void Damage(float damage, DamageType damageType) override { _veskoPlayHealth->Damage(damage, damageType); }

private:
    void OnValidate() override;

    Ref<VeskoPlayHealth> _veskoPlayHealth;
};

}  // namespace game
