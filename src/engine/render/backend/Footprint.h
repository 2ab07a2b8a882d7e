#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace engine {

/// Just enough of a frame to tell where it differs from another. A software driver pays dearly for each pixel, so
/// only that part is drawn again, and a scene at rest costs almost nothing.
struct Footprint {
    struct Polygon {
        glm::ivec4 box;  // left, bottom, right, top in pixels
        std::size_t hash = 0;

        bool operator==(const Polygon&) const = default;
    };

    /// A few boxes around every pixel that may differ, none when the frames are the same. Changes far apart get boxes
    /// of their own, so that a pulsing button and a clip on the other side do not make all between them drawn again.
    std::vector<glm::ivec4> ChangedSince(const Footprint& earlier) const;

    glm::ivec2 screenSize{0};
    Color clearColor = kBlack;
    std::vector<Polygon> polygons;
};

/// What two boxes share; without area when they do not overlap.
inline glm::ivec4 Overlap(const glm::ivec4& a, const glm::ivec4& b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::min(a.z, b.z), std::min(a.w, b.w)};
}

inline bool HasArea(const glm::ivec4& box) {
    return box.x < box.z && box.y < box.w;
}

}  // namespace engine
