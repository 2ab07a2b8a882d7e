/*
 * Ties the chicken's walking to its activation: the operations set the flag and switch the clip,
 * `Update` refreshes the ground contact, and `FixedUpdate` pushes if the base's `WantsPush` allows
 * it.
 */
#include "game/characters/animals/ChickenController.h"

#include "engine/content/Fields.h"

namespace game {
namespace {

// Half extents before scaling: at scale 2 the box reaches 0.2 from its centre on each axis.
const Vec3 kChickenFootReach{0.1f};

}  // namespace

void ChickenController::Describe(Fields<ChickenController>& fields) {
    fields.Base<WalkingAnimalController>();
    fields.Setting("forceOffset", &ChickenController::_forceOffset);
    fields.Operation("OnActivate", &ChickenController::OnActivate);
    fields.Operation("OnDeactivate", &ChickenController::OnDeactivate);
}

void ChickenController::OnActivate() {
    _activated = true;
    _animationController->PlayMoveAnimation();
}

void ChickenController::OnDeactivate() {
    _activated = false;
    _animationController->PlayIdleAnimation();
}

void ChickenController::OnValidate() {
    WalkingAnimalController::OnValidate();
    _animationController = GetComponent<ChickenAnimationController>();
    if (!_animationController) throw ContentError("a chicken needs a ChickenAnimationController beside it");
}

void ChickenController::CheckIsGrounded() {
    _isGrounded = !SenseOthers({}, kChickenFootReach, kAllLayers).empty();
}

void ChickenController::TryMove() {
    if (!WantsPush()) return;
    // Pushing at a point away from the centre of mass also turns the body, so `_forceOffset`
    // affects how the chicken tips as it walks.
    _rootRB->AddForceAtPosition(Push(), _physicalTransform->Position() + WithZ(_forceOffset),
                                ForceMode::VelocityChange);
}

}  // namespace game
