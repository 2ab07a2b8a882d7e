/*
 * Takes a projectile through a cycle of loading, aiming, launching and reloading. A press focuses
 * the player, FixedUpdate then holds the body at the finger, and the release launches it. Launch
 * starts two routines side by side: PreparePlayer brings the body back and loads the next
 * projectile, while CheckWinState waits for the launched one to rest and asks the level for the
 * outcome. IsLoaded keeps aiming and launching out during a reload.
 */
#include "game/slingshot/player/Player.h"

#include "engine/async/Routines.h"
#include "engine/content/Fields.h"
#include "game/effects/IParticlesManager.h"
#include "game/slingshot/levels/RazirEvidadisLevelController.h"
#include "game/slingshot/player/RazirEvidadisInputsHandler.h"
#include "game/slingshot/player/Slingshot.h"
#include "game/slingshot/projectiles/RazirEvidadisCharacterControllerBase.h"

namespace game {

void SlingShotData::Describe(Fields<SlingShotData>& fields) {
    fields.Setting("maxVisualPullback", &SlingShotData::MaxVisualPullback, Range::AtLeast(0));
    fields.Setting("forceMultiplier", &SlingShotData::ForceMultiplier, Range::AtLeast(0));
}

void Player::Describe(Fields<Player>& fields) {
    fields.Setting("slingshot", &Player::_slingshot);
    fields.Setting("playerRigidbody", &Player::_playerRigidbody);
    fields.Setting("shootingPoint", &Player::_shootingPoint);
    fields.Setting("springJoint", &Player::_springJoint);
    fields.Setting("timeBeforeSpawn", &Player::_timeBeforeSpawn, Range::AtLeast(0));
    fields.Setting("focusEvent", &Player::_focusEvent);
    fields.Setting("launchEvent", &Player::_launchEvent);
    fields.State("playerModel", &Player::_playerModel);
    fields.State("isPreparingPlayer", &Player::_isPreparingPlayer);
    fields.State("isFocusingPlayer", &Player::_isFocusingPlayer);
}

void Player::OnValidate() {
    if (!_slingshot || !_playerRigidbody || !_shootingPoint || !_springJoint) {
        throw ContentError(
            "a slingshot's player needs its \"slingshot\", \"playerRigidbody\", \"shootingPoint\" and \"springJoint\"");
    }
}

void Player::Init(RazirEvidadisLevelController& levelController, RazirEvidadisInputsHandler& inputHandler,
                  IParticlesManager& particlesManager, const SlingShotData& slingShotData) {
    _levelController = levelController;
    _inputHandler = inputHandler;
    _particlesManager = particlesManager;
    _slingShotData = slingShotData;
    _startPos = GetTransform().Position();
    GetPlayerModel();
}

void Player::GetPlayerModel() {
    // Disposing the last projectile ends its reaction to presses before the new one takes its
    // place. If the level has none left to give, the model is null and IsLoaded stays false.
    if (_playerModel) _playerModel->Dispose();
    _playerModel = _levelController->HandleCharacterSpawn(GetTransform());
    if (_playerModel) _playerModel->TargetCollider()->SetEnabled(false);
}

bool Player::IsLoaded() const {
    return !_isPreparingPlayer && _playerRigidbody && _playerModel;
}

void Player::FocusOnPlayer() {
    Log::Debug("Got to focus on player");
    if (!IsLoaded() || !IsEnabled()) return;
    _isFocusingPlayer = true;
    _playerRigidbody->SetKinematic(true);
    _slingshot->SetTarget(&_playerRigidbody->GetTransform());
    Log::Debug("Should set focus on player");
    _focusEvent.Raise();
}

void Player::FixedUpdate() {
    if (!_isFocusingPlayer || !IsLoaded()) return;
    // With a limit of 2.5, a finger at (3, 4) from the shooting point gives a pull of (1.5, 2):
    // the same direction, with the length cut from 5 to 2.5.
    const Vec2 pull = ClampLength(_inputHandler->TouchPosition() - ShootingPoint(), _slingShotData.MaxVisualPullback);
    _playerRigidbody->SetPosition(ShootingPoint() + pull);
    _playerModel->GetTransform().SetPosition(WithZ(ShootingPoint() + pull));
}

// A finger that came down while the slingshot was reloading has not aimed, and must not waste the new projectile.
void Player::LaunchPlayer() {
    if (!IsLoaded() || !std::exchange(_isFocusingPlayer, false)) return;
    _playerRigidbody->SetKinematic(false);
    _slingshot->ResetStrip();
    Launch();
}

void Player::Launch() {
    _lastLaunchSpot = _playerRigidbody->Position();
    // The shot goes from the pulled spot towards the shooting point: a pull of (-2, -1) with a
    // multiplier of 4 gives a velocity of (8, 4).
    _playerRigidbody->SetVelocity(_slingShotData.ForceMultiplier * (ShootingPoint() - _lastLaunchSpot));
    _levelController->LaunchedCharacter();
    // Init starts listening for presses. This runs on a release, so the press that aimed does not
    // set off the action.
    _playerModel->Init(_inputHandler->GetTouchManager(), *_particlesManager);
    _springJoint->SetEnabled(false);
    _playerModel->TargetRigidbody()->SetKinematic(false);
    _playerModel->TargetRigidbody()->SetVelocity(_playerRigidbody->Velocity());
    _launchEvent.Raise();

    // The exchange leaves a fresh source in the field and cancels the old one, so the token taken
    // next belongs to this launch alone.
    std::exchange(_checkWinStateCancellation, {}).Cancel();
    StartRoutine(*this, CheckWinState(_checkWinStateCancellation.Token()));
    StartRoutine(*this, PreparePlayer());
}

// The pouch's body falls like any other, so it gets clear of the shooting point even when there was no pull.
Task<> Player::PreparePlayer() {
    _isPreparingPlayer = true;
    // Moved under the level, or the projectile would be carried along when the player returns to
    // its start.
    _playerModel->GetGameObject().SetParent(&_levelController->GetGameObject());
    co_await WaitUntil([this] {
        return glm::distance(_playerRigidbody->Position(), _lastLaunchSpot) >
               glm::distance(ShootingPoint(), _lastLaunchSpot);
    });
    // The projectile may have been destroyed in flight. Its collider was off since loading, so
    // that it could leave without hitting the slingshot.
    if (_playerModel && _playerModel->TargetCollider() != nullptr) _playerModel->TargetCollider()->SetEnabled(true);
    co_await Delay(_timeBeforeSpawn);

    _isPreparingPlayer = false;
    _playerRigidbody->SetVelocity({});
    GetTransform().SetPosition(_startPos);
    // Enabled after the move, or the spring would act on a body that is still far off.
    _springJoint->SetEnabled(true);
    GetPlayerModel();
}

Task<> Player::CheckWinState(CancellationToken token) {
    // The body is held locally because PreparePlayer replaces _playerModel in the meantime. The
    // next line is also read before the wait, so that it describes the moment of the launch.
    const Ref<Rigidbody2D> body = _playerModel->TargetRigidbody();
    const bool hasNext = _levelController->HasNextCharacter();
    // A destroyed body counts as settled, or the wait would never end.
    co_await WaitUntil([body] { return !body || glm::length(body->Velocity()) <= kRestingSpeed; }, token);
    if (!hasNext) {
        _levelController->CheckFinalResult();
        co_return;
    }
    while (!_levelController->CheckForWin()) co_await Delay(kWinCheckInterval);
}

}  // namespace game
