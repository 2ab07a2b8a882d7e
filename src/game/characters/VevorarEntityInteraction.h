#pragma once

#include "game/characters/RagdollCharacterInteractionController.h"

namespace game {

/// Item actions on a `VevorarEntity`.
class VevorarEntityInteraction : public RagdollCharacterInteractionController {};

}  // namespace game
