#pragma once

#include "engine/ai/trees/Parameter.h"
#include "game/battle/nodes/combat/SwingAction.h"
#include "game/characters/soldier/HitWindow.h"
#include "game/core/Prelude.h"

namespace game {

/// Throws a punch: attack i plays clip i and tests fist i. It hurts only when the soldier is unarmed.
class PunchAttackWithAnimation : public SwingAction {
public:
    static void Describe(Fields<PunchAttackWithAnimation>& fields);

private:
    size_t AttackCount() const override { return _hitboxColliders.Get().size(); }
    bool CheckHits() override;

    Parameter<Fists> _hitboxColliders;
    Parameter<LayerMask> _hitLayers;
    Parameter<float> _hitDamage;
};

}  // namespace game
