#pragma once

#include <array>
#include <cstdint>

namespace game {

/// The cause of a damage. Lasers and impacts count as regular.
enum class DamageType : uint8_t { Regular, Bullet, Melee, Explosion };

constexpr auto NamesOf(DamageType /*type*/) {
    return std::array{"Regular", "Bullet", "Melee", "Explosion"};
}

}  // namespace game
