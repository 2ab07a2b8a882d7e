/*
 * Writes the remaining projectiles and enemies as "left/maximum" texts.
 */
#include "game/slingshot/levels/ARUnitCounterUI.h"

#include "engine/content/Fields.h"

namespace game {

void ARUnitCounterUI::Describe(Fields<ARUnitCounterUI>& fields) {
    fields.Setting("toiletCounterText", &ARUnitCounterUI::_toiletCounterText);
    fields.Setting("enemyCounterText", &ARUnitCounterUI::_enemyCounterText);
}

void ARUnitCounterUI::OnValidate() {
    if (!_toiletCounterText || !_enemyCounterText) {
        throw ContentError("a counter needs its \"toiletCounterText\" and \"enemyCounterText\"");
    }
}

// The maxima are stored first because both setters print them. Setup(5, 3) shows "5/5" and "3/3",
// and SetToiletCount(4) then shows "4/5". Until Setup has run, the maximum reads 0.
void ARUnitCounterUI::Setup(int maxToilets, int maxEnemies) {
    _maxToilets = maxToilets;
    _maxEnemies = maxEnemies;
    SetToiletCount(maxToilets);
    SetEnemyCount(maxEnemies);
}

void ARUnitCounterUI::SetToiletCount(int left) {
    _toiletCounterText->SetText(fmt::format("{0}/{1}", left, _maxToilets));
}

void ARUnitCounterUI::SetEnemyCount(int left) {
    _enemyCounterText->SetText(fmt::format("{0}/{1}", left, _maxEnemies));
}

}  // namespace game
