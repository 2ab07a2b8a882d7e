#pragma once

#include "engine/ai/trees/AgentTasks.h"
#include "engine/ai/trees/Parameter.h"
#include "game/core/Prelude.h"
#include "game/health/Health.h"

namespace game {

/// Changes the agent's maximum health and keeps the fraction that is left.
class SetNewMaxHealth : public ActionOn<Health> {
public:
    static void Describe(Fields<SetNewMaxHealth>& fields);

private:
    void OnStart() override;

    Parameter<float> _maxHealth;
};

}  // namespace game
