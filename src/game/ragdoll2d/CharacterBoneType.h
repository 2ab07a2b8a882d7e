#pragma once

#include <array>
#include <cstdint>

namespace game {

/// The limbs of a 2D ragdoll. "Front" is the side nearer the camera.
enum class CharacterBoneType : uint8_t {
    Head,
    Torso,
    Pelvis,
    FrontLegUpper,
    FrontLegLower,
    FrontFoot,
    BackLegUpper,
    BackLegLower,
    BackFoot,
    FrontArmUpper,
    FrontArmLower,
    BackArmUpper,
    BackArmLower,
};

constexpr auto NamesOf(CharacterBoneType /*type*/) {
    return std::array{"Head",          "Torso",        "Pelvis",       "FrontLegUpper", "FrontLegLower",
                      "FrontFoot",     "BackLegUpper", "BackLegLower", "BackFoot",      "FrontArmUpper",
                      "FrontArmLower", "BackArmUpper", "BackArmLower"};
}

}  // namespace game
