/*
 * Lists a soldier's limbs together with their names as text.
 */
#pragma once

#include <array>
#include <cstdint>

namespace game {

/// The limbs of a soldier.
enum class SoldierPartType : uint8_t {
    HEAD,
    BODY,
    ARML,
    ARMR,
    FOREARML,
    FOREARMR,
    THIGHR,
    THIGHL,
    LOWLEGR,
    LOWLEGL,
    FOOTR,
    FOOTL,
};

// The names stand in enumerator order: FOREARML has the value 4 and is entry 4. A new limb needs
// its name at the matching place.
constexpr auto NamesOf(SoldierPartType /*type*/) {
    return std::array{"HEAD",   "BODY",   "ARML",    "ARMR",    "FOREARML", "FOREARMR",
                      "THIGHR", "THIGHL", "LOWLEGR", "LOWLEGL", "FOOTR",    "FOOTL"};
}

}  // namespace game
