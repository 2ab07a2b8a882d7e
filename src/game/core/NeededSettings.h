#pragma once

#include <fmt/core.h>

#include <initializer_list>

#include "engine/base/Errors.h"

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

}  // namespace game
