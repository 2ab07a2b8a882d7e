#pragma once

#include "game/health/Health.h"
#include "game/health/impacts/ImpactDamageHandler.h"

namespace game {

/// Drains the fragile pool of a soldier's limb or whole body on hard impacts, with blood where it was hit.
class SoldierPartCollisionDamageHandler : public ImpactDamageHandler {
public:
    static void Describe(Fields<SoldierPartCollisionDamageHandler>& fields);

private:
    void OnValidate() override {
        if (!_health) throw ContentError("a limb's impact handler needs its health");
    }

    float DamageOf(const Rigidbody& own, const Collision& collision) const override;
    void Deal(float damage, const Collision& collision) override;

    Ref<Health> _health;
};

}  // namespace game
