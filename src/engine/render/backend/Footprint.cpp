#include "engine/render/backend/Footprint.h"

#include <span>

namespace engine {

glm::ivec4 Footprint::ChangedSince(const Footprint& earlier) const {
    if (screenSize != earlier.screenSize || clearColor != earlier.clearColor) return {0, 0, screenSize};

    // With the common end set aside, polygons that came or went do not put all those after them out of step.
    std::span<const Polygon> now = polygons;
    std::span<const Polygon> before = earlier.polygons;
    while (!now.empty() && !before.empty() && now.back() == before.back()) {
        now = now.first(now.size() - 1);
        before = before.first(before.size() - 1);
    }

    glm::ivec4 changed(screenSize, 0, 0);
    for (std::size_t i = 0; i < std::max(now.size(), before.size()); ++i) {
        if (i < now.size() && i < before.size() && now[i] == before[i]) continue;
        for (const std::span<const Polygon> frame : {now, before}) {
            if (i >= frame.size()) continue;
            const glm::ivec4& box = frame[i].box;
            changed = {std::min(changed.x, box.x), std::min(changed.y, box.y), std::max(changed.z, box.z),
                       std::max(changed.w, box.w)};
        }
    }
    return changed;
}

}  // namespace engine
