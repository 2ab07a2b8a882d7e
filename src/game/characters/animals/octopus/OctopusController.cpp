/*
 * Senses the surroundings and keeps the flags that the four states act on. `Update` refreshes the
 * facing, ground contact, target and jump flags, then ticks the state machine, while `FixedUpdate`
 * does the pushing. A jump runs from `ApplyJumpForce` through leaving the ground to `Land`, and
 * the landing state then calls `FinishedLanding`. Activation and deactivation force a state change
 * from outside that cycle.
 */
#include "game/characters/animals/octopus/OctopusController.h"

#include "engine/content/Fields.h"
#include "game/characters/animals/octopus/OctopusIdleState.h"
#include "game/characters/animals/octopus/OctopusJumpState.h"
#include "game/characters/animals/octopus/OctopusLandState.h"
#include "game/characters/animals/octopus/OctopusMoveState.h"
#include "game/entities/EntityInteractionController.h"

namespace game {

void OctopusController::Describe(Fields<OctopusController>& fields) {
    fields.Base<WalkingAnimalController>();
    fields.Setting("relativeGroundCheckerSize", &OctopusController::_relativeGroundCheckerSize, Range::AtLeast(0.0));
    fields.Setting("enemyCheckerOffset", &OctopusController::_enemyCheckerOffset);
    fields.Setting("relativeEnemyCheckerSize", &OctopusController::_relativeEnemyCheckerSize, Range::AtLeast(0.0));
    fields.Setting("enemyLayers", &OctopusController::_enemyLayers);
    fields.Setting("jumpForce", &OctopusController::_jumpForce);
    fields.State("state",
                 [](const OctopusController& self) { return std::string(self._stateMachine.ActiveStateId()); });
    fields.State("enemyTargeted", &OctopusController::_enemyTargeted);
    fields.State("jumpRequested", &OctopusController::_jumpRequested);
    fields.State("inAirFromJump", &OctopusController::_inAirFromJump);
    fields.State("beenOnGroundTime", &OctopusController::_beenOnGroundTime);
    fields.Operation("OnActivate", &OctopusController::OnActivate);
    fields.Operation("OnDeactivate", &OctopusController::OnDeactivate);
    fields.Operation("ResetVars", &OctopusController::ResetVars);
    fields.Operation("ApplyJumpForce", &OctopusController::ApplyJumpForce);
}

void OctopusController::OnActivate() {
    // Clears what an earlier activation left behind, so that an old target or a half-finished jump
    // cannot steer the new one.
    ResetVars();
    _activated = true;
    _stateMachine.ForceStateChange(MOVE_ID);
}

void OctopusController::OnDeactivate() {
    _activated = false;
    _stateMachine.ForceStateChange(IDLE_ID);
}

void OctopusController::ResetVars() {
    _enemyTargeted = nullptr;
    _jumpRequested = false;
    _inAirFromJump = false;
}

void OctopusController::ApplyJumpForce() {
    // Replaces the velocity instead of adding to it, so each launch is the same whatever the
    // walking speed. A `_jumpForce` of (3, 5) launches at (-3, 5, 0) when facing left.
    _rootRB->SetVelocity({_jumpForce.x * _lookDir, _jumpForce.y, 0.0f});
    _jumpRequested = true;
}

void OctopusController::TryMove() {
    if (!WantsPush()) return;
    Log::Debug("Force being added");
    _rootRB->AddForce(Push(), ForceMode::VelocityChange);
}

void OctopusController::Land() {
    Log::Debug("We Landed");
    // Cleared before the state changes, or the next jump would count as landed while still on the
    // ground.
    _inAirFromJump = false;
    _stateMachine.ForceStateChange(LAND_ID);
}

void OctopusController::FinishedLanding() {
    // The octopus may have been deactivated in mid-jump, so the flag is read here and not at the
    // launch.
    _stateMachine.ForceStateChange(_activated ? MOVE_ID : IDLE_ID);
}

void OctopusController::OnValidate() {
    WalkingAnimalController::OnValidate();
    _animationController = GetComponent<OctopusAnimationController>();
    if (!_animationController) throw ContentError("an octopus needs an OctopusAnimationController beside it");
    if (GetComponent<EntityInteractionController>() == nullptr) {
        throw ContentError("an octopus needs an EntityInteractionController beside it");
    }
}

void OctopusController::Start() {
    // Each state gets this controller by reference and calls back into it.
    _stateMachine.AddState<OctopusIdleState>(IDLE_ID, *this);
    _stateMachine.AddState<OctopusMoveState>(MOVE_ID, *this);
    _stateMachine.AddState<OctopusJumpState>(JUMP_ID, *this);
    _stateMachine.AddState<OctopusLandState>(LAND_ID, *this);
    _stateMachine.SetStartState(IDLE_ID);
    _stateMachine.Start();
}

void OctopusController::Update() {
    // Set first, because `CheckForEnemy` mirrors its offset by it.
    _lookDir = _physicalTransform->Right().x >= 0.0f ? 1.0f : -1.0f;
    CheckGround();
    // In the air the last target is kept.
    if (_isGrounded) CheckForEnemy();
    _beenOnGroundTime = _isGrounded ? _beenOnGroundTime + Time::Delta() : 0.0f;
    // The octopus is still grounded just after the launch. Waiting until it has been seen off the
    // ground keeps `OctopusJumpState` from landing it at once.
    if (!_isGrounded && _jumpRequested) {
        _jumpRequested = false;
        _inAirFromJump = true;
    }
    // Comes last, so the states decide on this frame's readings.
    _stateMachine.Tick();
}

void OctopusController::FixedUpdate() {
    if (!RequireComponent<EntityInteractionController>().IsFreezeToggled()) TryMove();
}

void OctopusController::CheckGround() {
    const std::vector<Collider*> ground = SenseOthers({}, WithZ(_relativeGroundCheckerSize), kAllLayers);
    for (const Collider* collider : ground) Log::Debug("Is grounded cause {}", collider->Name());
    _isGrounded = !ground.empty();
}

void OctopusController::CheckForEnemy() {
    const Vec2 offset{_enemyCheckerOffset.x * _lookDir, _enemyCheckerOffset.y};
    const std::vector<Collider*> ahead = SenseOthers(offset, WithZ(_relativeEnemyCheckerSize), _enemyLayers);
    // Only the first collider found is asked for its entity; the order is whatever the overlap
    // query returned.
    _enemyTargeted = ahead.empty() ? nullptr : ahead.front()->GetComponentInParent<SpawnableEntity>();
}

}  // namespace game
