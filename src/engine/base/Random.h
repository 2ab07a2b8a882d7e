#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/Math.h"
#include "engine/base/System.h"

namespace engine {

/// The run's one source of chance.
class Random : public System<Random> {
public:
    explicit Random(uint32_t seed);
    ~Random();

    /// In [0, 1].
    static float Value();

    /// Both ends are included.
    static float Range(float low, float high) { return low + (high - low) * Value(); }
    static float Range(const Vec2& range) { return Range(range.x, range.y); }

    /// `high` is excluded; an empty range gives `low`.
    static int Range(int low, int high);

    /// An index into a sequence of `count` entries.
    static size_t Index(size_t count) { return static_cast<size_t>(Range(0, static_cast<int>(count))); }

private:
    struct Generator;
    std::unique_ptr<Generator> _generator;
};

}  // namespace engine
