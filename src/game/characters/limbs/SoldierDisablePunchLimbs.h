#pragma once

#include "engine/ai/trees/BehaviourTreeOwner.h"
#include "game/characters/limbs/DisablePunchLimbs.h"
#include "game/characters/limbs/SoldierHealth.h"

namespace game {

/// For a `SoldierHealth`. A soldier that is run by a behaviour tree keeps its hitboxes on the blackboard.
class SoldierDisablePunchLimbs : public DisablePunchLimbs<SoldierHealth> {
private:
    Hitboxes* PunchHitboxes() override {
        auto* tree = GetComponent<BehaviourTreeOwner>();
        return tree != nullptr ? &tree->Variable<Hitboxes>("punchHitbox") : DisablePunchLimbs::PunchHitboxes();
    }
};

}  // namespace game
