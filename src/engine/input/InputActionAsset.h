#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/Asset.h"

namespace engine {

enum class InputControl : uint8_t { Press, Position };

constexpr auto NamesOf(InputControl /*type*/) {
    return std::array{"Press", "Position"};
}

/// What an action listens to.
struct InputBinding {
    /// A binding names one of this many fingers, counted from 0.
    static constexpr int kMostFingers = 10;

    static void Describe(Fields<InputBinding>& fields);

    InputControl control = InputControl::Press;
    int finger = 0;         // 0 is the first
    float holdTime = 0.0f;  // seconds of real time for which a press must last to be performed
};

/// The game's input actions by name.
class InputActionAsset : public Asset {
public:
    using Bindings = std::vector<std::pair<std::string, InputBinding>>;

    static void Describe(Fields<InputActionAsset>& fields);

    const Bindings& Actions() const { return _actions; }

private:
    Bindings _actions;
};

}  // namespace engine
