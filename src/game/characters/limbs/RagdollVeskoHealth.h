#pragma once

#include <string>

#include "game/characters/limbs/WholeBodyHealth.h"
#include "game/health/VeskoPlayHealth.h"

namespace game {

/// The whole-body health of a ragdoll character, which survives the loss of any limb.
class RagdollVeskoHealth : public WholeBodyHealth<VeskoPlayHealth, std::string> {};

}  // namespace game
