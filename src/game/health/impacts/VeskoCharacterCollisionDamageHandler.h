#pragma once

#include "game/health/impacts/ImpactDamageHandler.h"

namespace game {

/// Announces the impact damage of a character or a limb. Content wires the event to a health or a body part.
class VeskoCharacterCollisionDamageHandler : public ImpactDamageHandler {
public:
    static void Describe(Fields<VeskoCharacterCollisionDamageHandler>& fields);

private:
    float DamageOf(const Rigidbody& own, const Collision& collision) const override;
    void Deal(float damage, const Collision& collision) override { _onDamageEvent.Raise(damage, collision); }

    Event<float, const Collision&> _onDamageEvent;
};

}  // namespace game
