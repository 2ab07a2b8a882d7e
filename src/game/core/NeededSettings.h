#pragma once

#include <fmt/core.h>

#include <initializer_list>

#include "engine/base/Errors.h"
#include "engine/scene/Component.h"

namespace game {

/// A setting that its component follows without asking, and whether content gave it.
struct NeededSetting {
    template <class Value>
    NeededSetting(const char* name, const Value& value) : name(name), given(static_cast<bool>(value)) {}

    const char* name;
    bool given;
};

/// For `OnValidate`: a `ContentError` that names the first of these settings that content left out.
inline void RequireSettings(std::initializer_list<NeededSetting> settings) {
    for (const NeededSetting& setting : settings) {
        if (!setting.given) throw engine::ContentError(fmt::format("\"{}\" is needed", setting.name));
    }
}

/// For `OnValidate`: whether the component stands on the root of the template being checked, as a piece that others
/// place inside a whole. Such a piece finds what is above it only once it is placed.
inline bool IsLonePiece(const engine::Component& component) {
    return component.GetGameObject().Parent() == nullptr;
}

}  // namespace game
