#include "game/characters/CharacterInteractionController.h"

#include "engine/content/Fields.h"

namespace game {

void CharacterInteractionController::Describe(Fields<CharacterInteractionController>& fields) {
    fields.Base<EntityInteractionController>();
    fields.Setting("rotateAround", &CharacterInteractionController::_rotateAround);
}

}  // namespace game
