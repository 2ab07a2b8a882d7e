#pragma once

#include "game/core/Prelude.h"
#include "game/health/Health.h"
#include "game/health/impacts/Impact.h"

namespace game {

/// Base of the handlers that drain the fragile pool of the `Health` beside them, at a fixed rate.
class FragileImpactHandler : public Component {
protected:
    /// `blow` is what one physics step did to the body: an impulse or a change of speed.
    void Suffer(float blow) const {
        const float damage = blow / Time::StepLength() * Impact::kDamageMultiplier;
        if (damage >= Impact::MIN_DAMAGE) _health->DamageFragile(damage, DamageType::Regular);
    }

private:
    void OnValidate() override {
        if (GetComponent<Health>() == nullptr) throw ContentError("an impact handler needs a Health beside it");
    }
    void Awake() override { _health = GetComponent<Health>(); }

    Ref<Health> _health;
};

}  // namespace game
