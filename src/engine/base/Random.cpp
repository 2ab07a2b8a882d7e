#include "engine/base/Random.h"

#include <random>

namespace engine {

// The standard distributions differ between libraries, so the raw bits are scaled here.
struct Random::Generator {
    std::mt19937 bits;
};

Random::Random(uint32_t seed) : _generator(std::make_unique<Generator>(std::mt19937(seed))) {}

Random::~Random() = default;

float Random::Value() {
    constexpr float kLargest = 0xffffff;
    return static_cast<float>(Get()._generator->bits() >> 8U) / kLargest;
}

int Random::Range(int low, int high) {
    if (high <= low) return low;
    const auto span = static_cast<uint64_t>(int64_t{high} - low);
    return static_cast<int>(low + static_cast<int64_t>((Get()._generator->bits() * span) >> 32U));
}

}  // namespace engine
