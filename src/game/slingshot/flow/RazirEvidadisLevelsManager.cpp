/*
 * Keeps one level alive at a time and carries the game from its end to the next. A finished level
 * starts one of the three flows: each waits, shows a popup, and disposes of the level. After that
 * a win builds the following level, a loss builds the same one again, and a won mode loads the
 * main scene. The current index is held in memory and mirrored in the preferences.
 */
#include "game/slingshot/flow/RazirEvidadisLevelsManager.h"

#include "engine/async/Routines.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveStore.h"
#include "game/core/TouchManager.h"
#include "game/effects/DestructionContainer.h"
#include "game/effects/IParticlesManager.h"
#include "game/events/EventSO.h"
#include "game/services/AnalyticsManager.h"
#include "game/slingshot/CameraController.h"
#include "game/slingshot/flow/RazirEvidadisPopupManager.h"
#include "game/slingshot/levels/RazirEvidadisLevelController.h"

namespace game {

// _levels refers to the configuration's own list, so the configuration must outlive this manager.
// It is declared before _currentLevelIndex, whose initial value needs the level count.
RazirEvidadisLevelsManager::RazirEvidadisLevelsManager(const RazirEvidadisConfiguration& configuration,
                                                       TouchManager& touchManager, CameraController& cameraController,
                                                       IParticlesManager& particlesManager,
                                                       RazirEvidadisPopupManager& popupManager)
    : _levels(configuration.Levels()),
      _touchManager(touchManager),
      _particlesManager(particlesManager),
      _popupManager(popupManager),
      _currentLevelIndex(Wrapped(GetCurrentLevelIndex())) {
    // The camera copy has to exist before CreateLevel, which hands it to the level's Init.
    CreateCamera(cameraController);
    CreateLevel(_currentLevelIndex);
}

int RazirEvidadisLevelsManager::GetCurrentLevelIndex() {
    return Preferences::GetInt(CURRENT_LEVEL_INDEX_PREF_NAME);
}

void RazirEvidadisLevelsManager::SetCurrentLevelIndex(int index) {
    Preferences::SetInt(CURRENT_LEVEL_INDEX_PREF_NAME, index);
    Preferences::Save();
}

int RazirEvidadisLevelsManager::Wrapped(int index) const {
    const auto count = static_cast<int>(_levels.size());
    // The second remainder handles negative values. With three levels, 3 gives 0, and -1 gives (-1
    // + 3) % 3 = 2. A saved index therefore stays valid when the list gets shorter.
    return (index % count + count) % count;
}

void RazirEvidadisLevelsManager::CreateCamera(const CameraController& original) {
    _cameraController = Copy(original.GetGameObject()).RequireComponent<CameraController>();
    // The original has yet to wake, and would then take the view over.
    original.GetGameObject().SetActive(false);
}

void RazirEvidadisLevelsManager::CreateLevel(int index) {
    _currentLevel = Instantiate(_levels.at(index).LevelTemplate);
    _currentLevel->Init(*this, *_touchManager, *_cameraController, *_particlesManager);
}

void RazirEvidadisLevelsManager::LeaveLevel() {
    if (AnalyticsManager::Instance) AnalyticsManager::Instance->TryShowRazirEvidadiAd();
    DisposeCurrentLevel();
}

void RazirEvidadisLevelsManager::DisposeCurrentLevel() {
    DestructionContainer::DisposeContainer();
    _currentLevel->GetGameObject().SetActive(false);
    Destroy(_currentLevel->GetGameObject());
}

Task<> RazirEvidadisLevelsManager::HandleWinFlow() {
    co_await Delay(kPopupDelay);
    _currentLevelIndex = Wrapped(_currentLevelIndex + 1);
    // Saved before the popup shows, so a player who leaves from there still resumes at the next
    // level.
    SetCurrentLevelIndex(_currentLevelIndex);
    co_await _popupManager->ShowAndHideWinPopup(_popupCTS.Token());
    LeaveLevel();
    CreateLevel(_currentLevelIndex);
}

Task<> RazirEvidadisLevelsManager::HandleLoseFlow() {
    co_await Delay(kPopupDelay);
    co_await _popupManager->ShowAndHideLosePopup(_popupCTS.Token());
    LeaveLevel();
    // The index is unchanged, so this builds a fresh copy of the level just lost.
    CreateLevel(_currentLevelIndex);
}

Task<> RazirEvidadisLevelsManager::HandleWinMode(const EventSO* eventData) {
    co_await Delay(kPopupDelay);
    // One save holds both the reset and the flag, so that quitting at the popup keeps the win.
    _currentLevelIndex = 0;
    Preferences::SetInt(CURRENT_LEVEL_INDEX_PREF_NAME, _currentLevelIndex);
    SaveStore::SaveFlag(eventData->CompletedSaveStr(), true);
    co_await _popupManager->ShowAndHideModeWinPopup(_popupCTS.Token());
    LeaveLevel();
    Scene::Load("MainScene");
}

}  // namespace game
