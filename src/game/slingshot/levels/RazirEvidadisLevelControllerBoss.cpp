/*
 * Runs a level that ends through events, since the win check that the player polls returns false
 * here. InitGame readies the exploder, subscribes to the boss's death and puts the camera on its
 * own target. The boss's death then finishes the level through the levels manager, while
 * ExplodeSlingshot leads to the lose flow. Dispose takes the subscription back.
 */
#include "game/slingshot/levels/RazirEvidadisLevelControllerBoss.h"

#include "engine/async/Routines.h"
#include "engine/content/Fields.h"
#include "game/events/EventSO.h"
#include "game/slingshot/CameraController.h"
#include "game/slingshot/boss/RazirEvidadiBossHealth.h"
#include "game/slingshot/flow/RazirEvidadisLevelsManager.h"
#include "game/slingshot/player/SlingshotExploder.h"
#include "game/slingshot/projectiles/KillOnHit.h"

namespace game {

void RazirEvidadisLevelControllerBoss::Describe(Fields<RazirEvidadisLevelControllerBoss>& fields) {
    fields.Base<RazirEvidadisLevelController>();
    fields.Setting("slingshotExploder", &RazirEvidadisLevelControllerBoss::_slingshotExploder);
    fields.Setting("razirEvidadiEventSO", &RazirEvidadisLevelControllerBoss::_razirEvidadiEventSO);
    fields.Setting("cameraTarget", &RazirEvidadisLevelControllerBoss::_cameraTarget);
    fields.Setting("bossHealth", &RazirEvidadisLevelControllerBoss::_bossHealth);
}

void RazirEvidadisLevelControllerBoss::OnValidate() {
    RazirEvidadisLevelController::OnValidate();
    if (_razirEvidadiEventSO == nullptr) throw ContentError("a boss level needs the event that it completes");
    // InitGame uses all three without a check of its own, so a gap in the content has to be caught
    // here.
    if (!_slingshotExploder || !_cameraTarget || !_bossHealth) {
        throw ContentError("a boss level needs its \"slingshotExploder\", \"cameraTarget\" and \"bossHealth\"");
    }
}

void RazirEvidadisLevelControllerBoss::InitGame() {
    _slingshotExploder->Init(*GetParticlesManager());
    _bossHealth->OnDeathEvent.Add(this, &RazirEvidadisLevelControllerBoss::OnDeath);
    _cameraController->SetPosition(_cameraTarget->Position());
    _cameraController->SetFollowTarget(_cameraTarget.Get());
}

void RazirEvidadisLevelControllerBoss::Dispose() {
    // The boss may be gone by the time the level is disposed, and its event with it.
    if (_bossHealth) _bossHealth->OnDeathEvent.Remove(this, &RazirEvidadisLevelControllerBoss::OnDeath);
    RazirEvidadisLevelController::Dispose();
}

// The index never advances, so the shots never run out.
RazirEvidadisLevelController::Character* RazirEvidadisLevelControllerBoss::TryCreateCharacter(Transform& parent) {
    Character& character = Instantiate(_levelCharacters.at(_currentCharacterIndex), {.parent = &parent});
    // KillOnHit fetches a Health when it awakes, so each character listed for a boss level must
    // have one.
    character.GetGameObject().AddComponent<KillOnHit>();
    return &character;
}

void RazirEvidadisLevelControllerBoss::OnDeath() {
    Finish(_levelsManager->HandleWinMode(_razirEvidadiEventSO));
}

void RazirEvidadisLevelControllerBoss::StartLoseFlow() {
    Log::Debug("LoseFlowStarted");
    RazirEvidadisLevelController::StartLoseFlow();
}

Task<> RazirEvidadisLevelControllerBoss::ExplodeSlingshot(float startDelay) {
    co_await Delay(startDelay);
    _slingshotExploder->Explode();
    // With a startDelay of 1, the blast comes after 1 second and the lose flow after 4.5, which
    // leaves the parts time to fly.
    co_await Delay(kWreckageTime);
    StartLoseFlow();
}

}  // namespace game
