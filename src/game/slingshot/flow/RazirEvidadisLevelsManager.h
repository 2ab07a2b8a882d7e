#pragma once

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "game/slingshot/flow/RazirEvidadisConfiguration.h"

namespace game {

class CameraController;
class EventSO;
class IParticlesManager;
class RazirEvidadisPopupManager;
class TouchManager;

/// Builds one level at a time, remembers which one the player has reached, and runs what follows a level's end.
/// The flows belong to this manager, so they end with its scene.
class RazirEvidadisLevelsManager : public Object {
public:
    static constexpr const char* CURRENT_LEVEL_INDEX_PREF_NAME = "CurrentRazirEvidadiLevel";
    /// Seconds of game time in which the player watches the dust settle before a popup comes.
    static constexpr float kPopupDelay = 2.0f;

    RazirEvidadisLevelsManager(const RazirEvidadisConfiguration& configuration, TouchManager& touchManager,
                               CameraController& cameraController, IParticlesManager& particlesManager,
                               RazirEvidadisPopupManager& popupManager);

    static int GetCurrentLevelIndex();
    static void SetCurrentLevelIndex(int index);

    Task<> HandleWinFlow();
    Task<> HandleLoseFlow();
    Task<> HandleWinMode(const EventSO* eventData);

private:
    /// Any index, also a negative one, names a level.
    int Wrapped(int index) const;
    void CreateCamera(const CameraController& original);
    void CreateLevel(int index);
    void LeaveLevel();
    void DisposeCurrentLevel();

    const std::vector<LevelData>& _levels;
    Ref<TouchManager> _touchManager;
    Ref<CameraController> _cameraController;  // its own copy
    Ref<IParticlesManager> _particlesManager;
    Ref<RazirEvidadisPopupManager> _popupManager;
    Ref<RazirEvidadisLevelController> _currentLevel;
    CancellationSource _popupCTS;
    int _currentLevelIndex = 0;
};

}  // namespace game
