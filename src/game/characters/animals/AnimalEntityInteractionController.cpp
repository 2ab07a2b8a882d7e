/*
 * Applies freezing and flipping to both the physics and the animated model of an animal. Both
 * references are required up front, because the actions use them unchecked.
 */
#include "game/characters/animals/AnimalEntityInteractionController.h"

#include "engine/content/Fields.h"

namespace game {

void AnimalEntityInteractionController::Describe(Fields<AnimalEntityInteractionController>& fields) {
    fields.Base<EntityInteractionController>();
    fields.Setting("animationPlayer", &AnimalEntityInteractionController::_animationPlayer);
    fields.Setting("physicalTransform", &AnimalEntityInteractionController::_physicalTransform);
}

void AnimalEntityInteractionController::OnValidate() {
    EntityInteractionController::OnValidate();
    if (!_animationPlayer || !_physicalTransform) {
        throw ContentError("an animal's controller needs its animationPlayer and its physicalTransform");
    }
}

void AnimalEntityInteractionController::Freeze() {
    _animationPlayer->SetSpeed(0.0f);
    EntityInteractionController::Freeze();
}

void AnimalEntityInteractionController::UnFreeze() {
    // The clip resumes at normal speed, whatever speed it had before the freeze.
    _animationPlayer->SetSpeed(1.0f);
    SetOwnBodiesKinematic(false);
    MakeOwnCollidersSolid();
}

void AnimalEntityInteractionController::Flip() {
    // Multiplying on the left turns the model about this object's up axis, so one facing right
    // ends up facing left.
    _physicalTransform->SetRotation(AngleAxis(180.0f, GetTransform().Up()) * _physicalTransform->Rotation());
}

}  // namespace game
