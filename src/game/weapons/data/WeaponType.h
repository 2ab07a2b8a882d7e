#pragma once

#include <array>
#include <cstdint>

namespace game {

/// Chooses a holder's animations and the way its AI fights.
enum class WeaponType : uint8_t { None, Rifle, Pistol, RPG, Shotgun, Minigun, Mallet, Shield, Bomber };

constexpr auto NamesOf(WeaponType /*type*/) {
    return std::array{"None", "Rifle", "Pistol", "RPG", "Shotgun", "Minigun", "Mallet", "Shield", "Bomber"};
}

}  // namespace game
