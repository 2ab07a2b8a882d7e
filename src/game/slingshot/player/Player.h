#pragma once

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/physics2d/SpringJoint2D.h"
#include "game/core/Prelude.h"

namespace game {

class IParticlesManager;
class RazirEvidadisCharacterControllerBase;
class RazirEvidadisInputsHandler;
class RazirEvidadisLevelController;
class Slingshot;

/// A level's slingshot strength.
struct SlingShotData {
    static void Describe(Fields<SlingShotData>& fields);

    float MaxVisualPullback = 0.0f;  // world units from the shooting point
    float ForceMultiplier = 0.0f;    // launch speed for each unit of pull
};

/// The body in the slingshot's pouch, with the next projectile riding on it. It follows the finger, launches, loads
/// again, and has the level look at the outcome when a projectile has come to rest.
class Player : public Component {
public:
    /// A projectile that is no faster than this is at rest.
    static constexpr float kRestingSpeed = 1.0f;
    /// Seconds of game time between two looks at a level that is not won yet.
    static constexpr float kWinCheckInterval = 1.0f;

    static void Describe(Fields<Player>& fields);

    void Init(RazirEvidadisLevelController& levelController, RazirEvidadisInputsHandler& inputHandler,
              IParticlesManager& particlesManager, const SlingShotData& slingShotData);

    /// The loaded or last launched projectile, if there is one.
    RazirEvidadisCharacterControllerBase* PlayerModel() const { return _playerModel.Get(); }

    void FocusOnPlayer();
    void LaunchPlayer();

private:
    void OnValidate() override;
    void FixedUpdate() override;

    bool IsLoaded() const;
    void GetPlayerModel();
    void Launch();
    Task<> PreparePlayer();
    Task<> CheckWinState(CancellationToken token);
    Vec2 ShootingPoint() const { return XY(_shootingPoint->Position()); }

    Ref<Slingshot> _slingshot;
    Ref<Rigidbody2D> _playerRigidbody;
    Ref<Transform> _shootingPoint;
    Ref<SpringJoint2D> _springJoint;
    float _timeBeforeSpawn = 5.0f;  // seconds of game time
    Event<> _focusEvent;
    Event<> _launchEvent;

    Ref<RazirEvidadisLevelController> _levelController;
    Ref<RazirEvidadisInputsHandler> _inputHandler;
    Ref<IParticlesManager> _particlesManager;
    Ref<RazirEvidadisCharacterControllerBase> _playerModel;
    SlingShotData _slingShotData;
    Vec3 _startPos;
    Vec2 _lastLaunchSpot;
    bool _isPreparingPlayer = false;  // from a launch until the next projectile is loaded
    bool _isFocusingPlayer = false;
    CancellationSource _checkWinStateCancellation;
};

}  // namespace game
