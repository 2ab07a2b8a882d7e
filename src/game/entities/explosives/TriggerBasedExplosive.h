#pragma once

#include "game/entities/explosives/ExplosionTrigger.h"
#include "game/entities/explosives/ExplosiveEntity.h"

namespace game {

/// Blows up when anything enters its zone.
class TriggerBasedExplosive : public ExplosiveEntity {
public:
    static void Describe(Fields<TriggerBasedExplosive>& fields);

private:
    void OnValidate() override;
    void Awake() override;

    Ref<ExplosionTrigger> _trigger;
};

}  // namespace game
