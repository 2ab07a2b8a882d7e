#pragma once

#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/content/Template.h"
#include "engine/inject/Contracts.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "game/effects/IParticlesManager.h"
#include "game/slingshot/player/Player.h"
#include "game/slingshot/player/RazirEvidadisInputsHandler.h"
#include "game/slingshot/projectiles/RazirEvidadisCharacterControllerBase.h"

namespace game {

class CameraController;
class RazirEvidadisLevelsManager;

/// How a level is framed.
struct CameraSettings {
    static void Describe(Fields<CameraSettings>& fields);

    float Size = 0.0f;  // half the view's width; 0 for the camera's default
    Ref<PolygonCollider2D> LevelBounds;
};

/// The root of a slingshot level. It sets up the camera and the slingshot, hands out the projectiles, and ends the
/// level once, by starting one of the levels manager's flows.
class RazirEvidadisLevelController : public Component, public IDisposable {
public:
    using Character = RazirEvidadisCharacterControllerBase;

    static void Describe(Fields<RazirEvidadisLevelController>& fields);

    void Init(RazirEvidadisLevelsManager& levelsManager, TouchManager& touchManager, CameraController& cameraController,
              IParticlesManager& particlesManager);
    void Dispose() override;

    /// The next projectile, held still under `parent`; null when there is none left.
    virtual Character* HandleCharacterSpawn(Transform& parent);
    virtual void LaunchedCharacter() { ++_charactersLaunched; }
    bool HasNextCharacter() const { return _currentCharacterIndex < _levelCharacters.size(); }

    /// Starts the win flow if the level is won.
    virtual bool CheckForWin() = 0;
    /// The level is lost unless it is won by now.
    void CheckFinalResult();
    void TryLoseFlow() { StartLoseFlow(); }

    IParticlesManager* GetParticlesManager() const { return _particlesManager.Get(); }

    Event<> OnInit;

protected:
    /// Sets up what is special to this kind of level; the camera and the slingshot are ready by then.
    virtual void InitGame() = 0;
    virtual Character* TryCreateCharacter(Transform& parent) = 0;
    virtual void StartLoseFlow();

    void OnValidate() override;
    Character* LoadCharacter(Transform& parent);
    /// Runs the flow unless the level has ended already.
    void Finish(Task<> flow);

    std::vector<TemplateOf<Character>> _levelCharacters;
    size_t _currentCharacterIndex = 0;
    int _charactersLaunched = 0;
    Ref<CameraController> _cameraController;
    Ref<RazirEvidadisLevelsManager> _levelsManager;

private:
    void OnDestroy() override { Dispose(); }

    SlingShotData _slingShotData;
    CameraSettings _cameraSettings;
    Ref<Player> _player;
    Ref<Character> _currentCharacter;

    Ref<IParticlesManager> _particlesManager;
    std::unique_ptr<RazirEvidadisInputsHandler> _inputsHandler;
    bool _levelFinished = false;
};

}  // namespace game
