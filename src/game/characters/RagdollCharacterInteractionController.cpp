/*
 * Stops the clip when the ragdoll loses its pinning and runs it again when the pinning returns,
 * and adds solid colliders and a flip to the shared freeze handling.
 */
#include "game/characters/RagdollCharacterInteractionController.h"

#include "engine/content/Fields.h"

namespace game {

void RagdollCharacterInteractionController::Describe(Fields<RagdollCharacterInteractionController>& fields) {
    fields.Base<PuppetInteractionController>();
    fields.Operation("Unpinned", &RagdollCharacterInteractionController::Unpinned);
    fields.Operation("Repinned", &RagdollCharacterInteractionController::Repinned);
}

void RagdollCharacterInteractionController::Unpinned() {
    _animationPlayer->SetSpeed(0.0f);
}

void RagdollCharacterInteractionController::Repinned() {
    // A frozen character keeps its clip stopped; UnFreeze sets the speed back later.
    if (!_toggleFreeze) _animationPlayer->SetSpeed(1.0f);
}

void RagdollCharacterInteractionController::UnFreeze() {
    PuppetInteractionController::UnFreeze();
    MakeOwnCollidersSolid();
}

void RagdollCharacterInteractionController::Flip() {
    Rigidbody& root = _puppet->TargetRootBody();
    // Multiplied on the right, the half turn is about the root's own up axis, so a tilted root
    // keeps its tilt.
    root.SetRotation(root.Rotation() * AngleAxis(180.0f, kUp));
    TurnHipsUnlessPinned();
}

}  // namespace game
