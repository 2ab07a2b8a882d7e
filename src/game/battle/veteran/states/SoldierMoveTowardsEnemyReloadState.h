#pragma once

#include "game/battle/veteran/states/SoldierReloadState.h"
#include "game/core/Prelude.h"

namespace game {

/// Advances on the nearest enemy while reloading, until the gun is ready or the enemy is near.
class SoldierMoveTowardsEnemyReloadState : public SoldierReloadState {
public:
    using SoldierReloadState::SoldierReloadState;
    void SetTargetPlayer(Transform* target) { _targetPlayer = target; }

private:
    void OnEnter() override;
    void OnLogic() override;

    Ref<Transform> _targetPlayer;
    float _speed = 2.5f;
    int _prevDir = 0;  // of the walk that is playing; 0 for none
};

}  // namespace game
