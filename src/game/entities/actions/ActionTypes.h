#pragma once

#include <array>
#include <cstdint>

namespace game {

/// An action on the selected entity.
enum class ItemActionType : uint8_t { ToggleActivate, Freeze, Flip, Delete, ToggleStretch };

constexpr auto NamesOf(ItemActionType /*type*/) {
    return std::array{"ToggleActivate", "Freeze", "Flip", "Delete", "ToggleStretch"};
}

/// An action on the scene or the run.
enum class GlobalActionType : uint8_t { Undo, OpenSettings, GoHome, ClearSpace, GlobalFlip };

constexpr auto NamesOf(GlobalActionType /*type*/) {
    return std::array{"Undo", "OpenSettings", "GoHome", "ClearSpace", "GlobalFlip"};
}

}  // namespace game
