/*
 * Exposes the flip pivot to content and refuses a character without one, because Flip dereferences
 * it with no test of its own.
 */
#include "game/characters/CharacterInteractionController.h"

#include "engine/content/Fields.h"

namespace game {

void CharacterInteractionController::Describe(Fields<CharacterInteractionController>& fields) {
    fields.Base<EntityInteractionController>();
    fields.Setting("rotateAround", &CharacterInteractionController::_rotateAround);
}

void CharacterInteractionController::OnValidate() {
    EntityInteractionController::OnValidate();
    if (!_rotateAround) throw ContentError("a character needs the rotateAround of its flips");
}

}  // namespace game
