#pragma once

#include "game/entities/SpawnableEntity.h"

namespace game {

/// Makes a severed limb something that a finger can pick up. It costs no population and offers no actions.
class LooseLimb final : public SpawnableEntity {
public:
    static void AddTo(GameObject& limb, const SpawnableEntity& formerOwner);

private:
    // It is in play already, so there is no placement to go through.
    void Awake() override {}
};

}  // namespace game
