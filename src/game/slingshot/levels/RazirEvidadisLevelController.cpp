/*
 * Runs the part of a slingshot level that its different kinds share. Init must come first: it
 * stores the managers, frames the camera and connects the input to the player, before InitGame
 * adds what the kind of level needs. Projectiles are then made on request, held still and followed
 * by the camera. The end goes through Finish, which lets one flow start and switches the level
 * off.
 */
#include "game/slingshot/levels/RazirEvidadisLevelController.h"

#include "engine/async/Routines.h"
#include "engine/content/Fields.h"
#include "game/entities/explosives/ExplosiveEntity2D.h"
#include "game/slingshot/CameraController.h"
#include "game/slingshot/flow/RazirEvidadisLevelsManager.h"

namespace game {

void CameraSettings::Describe(Fields<CameraSettings>& fields) {
    fields.Setting("size", &CameraSettings::Size, Range::AtLeast(0));
    fields.Setting("levelBounds", &CameraSettings::LevelBounds);
}

void RazirEvidadisLevelController::Describe(Fields<RazirEvidadisLevelController>& fields) {
    fields.Setting("slingShotData", &RazirEvidadisLevelController::_slingShotData);
    fields.Setting("levelCharacters", &RazirEvidadisLevelController::_levelCharacters);
    fields.Setting("cameraSettings", &RazirEvidadisLevelController::_cameraSettings);
    fields.Setting("player", &RazirEvidadisLevelController::_player);
    fields.State("charactersLaunched", &RazirEvidadisLevelController::_charactersLaunched);
    fields.State("levelFinished", &RazirEvidadisLevelController::_levelFinished);
    fields.Operation("TryLoseFlow", &RazirEvidadisLevelController::TryLoseFlow);
}

void RazirEvidadisLevelController::OnValidate() {
    if (!_player || _levelCharacters.empty()) throw ContentError("a level needs a player and a projectile");
}

void RazirEvidadisLevelController::Init(RazirEvidadisLevelsManager& levelsManager, TouchManager& touchManager,
                                        CameraController& cameraController, IParticlesManager& particlesManager) {
    _levelsManager = levelsManager;
    _cameraController = cameraController;
    _particlesManager = particlesManager;
    // Explosives placed in the level get their particle manager here, before play begins.
    for (auto* explosive : GetComponentsInChildren<ExplosiveEntity2D>()) {
        explosive->SetParticleManager(&particlesManager);
    }

    cameraController.SetPosition(GetTransform().Position());
    cameraController.SetSize(_cameraSettings.Size);
    cameraController.SetConfiner(_cameraSettings.LevelBounds.Get());

    // The player is given a reference to this handler, so it must exist before the player's Init.
    _inputsHandler = std::make_unique<RazirEvidadisInputsHandler>(touchManager, *_player);
    _player->Init(*this, *_inputsHandler, particlesManager, _slingShotData);
    InitGame();
    // Raised last, so listeners find the camera, the player and the level's own setup complete.
    OnInit.Raise();
}

void RazirEvidadisLevelController::Dispose() {
    // The handler is null if the level is destroyed before Init.
    if (_inputsHandler) _inputsHandler->Dispose();
}

RazirEvidadisLevelController::Character* RazirEvidadisLevelController::HandleCharacterSpawn(Transform& parent) {
    Character* character = LoadCharacter(parent);
    // With no projectile left, the camera keeps its previous target.
    if (character != nullptr) _cameraController->SetFollowTarget(character->CameraFollowPoint());
    return character;
}

RazirEvidadisLevelController::Character* RazirEvidadisLevelController::LoadCharacter(Transform& parent) {
    _currentCharacter = TryCreateCharacter(parent);
    // A kinematic body is not moved by gravity or forces, so the projectile stays put until it is
    // released.
    if (_currentCharacter) _currentCharacter->TargetRigidbody()->SetKinematic(true);
    return _currentCharacter.Get();
}

void RazirEvidadisLevelController::CheckFinalResult() {
    // CheckForWin starts the win flow itself, so only the other outcome is left to handle.
    if (!CheckForWin()) StartLoseFlow();
}

void RazirEvidadisLevelController::StartLoseFlow() {
    Finish(_levelsManager->HandleLoseFlow());
}

void RazirEvidadisLevelController::Finish(Task<> flow) {
    // The exchange sets the flag and returns its old value, so a second ending, such as a loss
    // reported after a win, is dropped.
    if (std::exchange(_levelFinished, true)) return;
    // The flow destroys this level partway through, so it runs on the levels manager, which
    // outlives it.
    StartRoutine(*_levelsManager, std::move(flow));
    if (_player) _player->SetEnabled(false);
    SetEnabled(false);
}

}  // namespace game
