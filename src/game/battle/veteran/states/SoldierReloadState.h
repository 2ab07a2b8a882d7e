#pragma once

#include "game/battle/veteran/states/SoldierStateBase.h"
#include "game/core/Prelude.h"

namespace game {

/// Waits out the weapon's reload time, then refills it and shoots. Without a gun there is nothing to refill.
class SoldierReloadState : public SoldierStateBase {
public:
    using SoldierStateBase::SoldierStateBase;

protected:
    void InitReload() { _reloadTimeElapsed = 0.0f; }
    void ReloadStep();

private:
    void OnEnter() override;
    void OnLogic() override { ReloadStep(); }

    float _reloadTimeElapsed = 0.0f;
};

}  // namespace game
