#pragma once

#include "engine/ui/Text.h"
#include "game/core/Prelude.h"

namespace game {

/// Shows how many projectiles ("toilets") and enemies are left, each out of its starting number.
class ARUnitCounterUI : public Component {
public:
    static void Describe(Fields<ARUnitCounterUI>& fields);

    void Setup(int maxToilets, int maxEnemies);
    void SetToiletCount(int left);
    void SetEnemyCount(int left);

private:
    void OnValidate() override;

    Ref<Text> _toiletCounterText;
    Ref<Text> _enemyCounterText;
    int _maxToilets = 0;
    int _maxEnemies = 0;
};

}  // namespace game
