#pragma once

#include <vector>

#include "game/slingshot/levels/RazirEvidadisLevelController.h"

namespace game {

class ARUnitCounterUI;
class RazirEvidadisEnemyController;

/// A level of a few projectiles against a few enemies, all of whom must die.
class RazirEvidadisLevelControllerNormal : public RazirEvidadisLevelController {
public:
    static void Describe(Fields<RazirEvidadisLevelControllerNormal>& fields);

    void Dispose() override;
    void LaunchedCharacter() override;
    bool CheckForWin() override;

private:
    void OnValidate() override;
    void InitGame() override;
    Character* TryCreateCharacter(Transform& parent) override;

    void EnemyDied();
    int EnemiesLeft() const { return static_cast<int>(_enemies.size()) - _deadEnemies; }

    Ref<ARUnitCounterUI> _unitCounterUI;
    std::vector<Ref<RazirEvidadisEnemyController>> _enemies;  // all those in the level, unless content lists some
    int _deadEnemies = 0;
};

}  // namespace game
