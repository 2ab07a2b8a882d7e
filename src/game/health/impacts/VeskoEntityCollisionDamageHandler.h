#pragma once

#include "game/health/impacts/ImpactDamageHandler.h"

namespace game {

/// Announces the impact damage of a prop, unless it is frozen. Content wires the event to a health.
class VeskoEntityCollisionDamageHandler : public ImpactDamageHandler {
public:
    static void Describe(Fields<VeskoEntityCollisionDamageHandler>& fields);

private:
    bool Evaluates(const Rigidbody& own) const override { return !own.IsKinematic(); }
    float DamageOf(const Rigidbody& own, const Collision& collision) const override;
    void Deal(float damage, const Collision& collision) override { _onDamageEvent.Raise(damage, collision); }

    Event<float, const Collision&> _onDamageEvent;
    float _multipledMass = Impact::kMultipledMass;  // at 0 only faster bodies hurt
};

}  // namespace game
