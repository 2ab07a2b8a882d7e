#pragma once

#include <array>
#include <cstdint>

namespace engine {

enum class Ease : uint8_t { Linear, InQuad, OutQuad, InOutSine, InOutCubic, OutBack, OutBounce };

constexpr auto NamesOf(Ease /*type*/) {
    return std::array{"Linear", "InQuad", "OutQuad", "InOutSine", "InOutCubic", "OutBack", "OutBounce"};
}

/// The progress at time `t`; 0 at 0 and 1 at 1.
float Evaluate(Ease ease, float t);

}  // namespace engine
