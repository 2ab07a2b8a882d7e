#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/core/Prelude.h"

namespace game {

/// The family of clips that a soldier is playing.
enum class SoldierAnimationStates : uint8_t { NONE, IDLE, WALKF, WALKB, CROUCH, ATTACK };

constexpr auto NamesOf(SoldierAnimationStates /*type*/) {
    return std::array{"NONE", "IDLE", "WALKF", "WALKB", "CROUCH", "ATTACK"};
}

// The events of an attack clip.
inline constexpr std::string_view kShotEvent = "Shot";
inline constexpr std::string_view kHitboxBeginEvent = "HitboxBegin";
inline constexpr std::string_view kHitboxEndEvent = "HitboxEnd";

/// A shot clip that has less weight than this is still fading in, or out already, and its gun points elsewhere.
inline constexpr float kLeastShotWeight = 0.5f;

}  // namespace game
