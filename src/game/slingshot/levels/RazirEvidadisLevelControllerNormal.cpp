/*
 * Runs a level with a limited row of characters and a set of enemies to kill. A death raises the
 * count and refreshes the counter but does not end the level; that is left to CheckForWin, which
 * Player polls after a launch. InitGame subscribes to the enemies' deaths and Dispose
 * unsubscribes, so both must walk the same list.
 */
#include "game/slingshot/levels/RazirEvidadisLevelControllerNormal.h"

#include "engine/content/Fields.h"
#include "game/slingshot/flow/RazirEvidadisLevelsManager.h"
#include "game/slingshot/levels/ARUnitCounterUI.h"
#include "game/slingshot/targets/RazirEvidadisEnemyController.h"

namespace game {

void RazirEvidadisLevelControllerNormal::Describe(Fields<RazirEvidadisLevelControllerNormal>& fields) {
    fields.Base<RazirEvidadisLevelController>();
    fields.Setting("unitCounterUI", &RazirEvidadisLevelControllerNormal::_unitCounterUI);
    fields.Setting("enemies", &RazirEvidadisLevelControllerNormal::_enemies);
    fields.State("deadEnemies", &RazirEvidadisLevelControllerNormal::_deadEnemies);
}

void RazirEvidadisLevelControllerNormal::OnValidate() {
    RazirEvidadisLevelController::OnValidate();
    if (!_unitCounterUI) throw ContentError("a level needs its \"unitCounterUI\"");
    // Enemies listed in content are taken as they are; the children are searched just when that
    // list is empty.
    if (!_enemies.empty()) return;
    for (auto* enemy : GetComponentsInChildren<RazirEvidadisEnemyController>()) _enemies.emplace_back(enemy);
}

void RazirEvidadisLevelControllerNormal::InitGame() {
    _unitCounterUI->Setup(static_cast<int>(_levelCharacters.size()), EnemiesLeft());
    for (const auto& enemy : _enemies) {
        enemy->Init(*GetParticlesManager());
        enemy->GetHealth()->OnDeathEvent.Add(this, &RazirEvidadisLevelControllerNormal::EnemyDied);
    }
}

void RazirEvidadisLevelControllerNormal::Dispose() {
    RazirEvidadisLevelController::Dispose();
    for (const auto& enemy : _enemies) {
        // An enemy killed during play may already be destroyed, so a dead reference is skipped.
        if (!enemy || enemy->GetHealth() == nullptr) continue;
        enemy->GetHealth()->OnDeathEvent.Remove(this, &RazirEvidadisLevelControllerNormal::EnemyDied);
    }
}

RazirEvidadisLevelController::Character* RazirEvidadisLevelControllerNormal::TryCreateCharacter(Transform& parent) {
    // The index moves on with each character made, so after the last one this returns null and the
    // player stays unloaded.
    if (!HasNextCharacter()) return nullptr;
    return &Instantiate(_levelCharacters[_currentCharacterIndex++], {.parent = &parent});
}

void RazirEvidadisLevelControllerNormal::LaunchedCharacter() {
    RazirEvidadisLevelController::LaunchedCharacter();
    // With four characters and _charactersLaunched at 1, the counter shows 3, the one waiting in
    // the slingshot included.
    _unitCounterUI->SetToiletCount(static_cast<int>(_levelCharacters.size()) - _charactersLaunched);
}

void RazirEvidadisLevelControllerNormal::EnemyDied() {
    ++_deadEnemies;
    _unitCounterUI->SetEnemyCount(EnemiesLeft());
}

bool RazirEvidadisLevelControllerNormal::CheckForWin() {
    // With three enemies and two of them dead, one is left and the level goes on.
    if (EnemiesLeft() > 0) return false;
    Finish(_levelsManager->HandleWinFlow());
    return true;
}

}  // namespace game
