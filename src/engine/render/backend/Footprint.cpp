#include "engine/render/backend/Footprint.h"

#include <span>

namespace engine {
namespace {

constexpr std::size_t kMostBoxes = 4;  // each box is a pass over the frame's batches

std::int64_t Area(const glm::ivec4& box) {
    return HasArea(box) ? std::int64_t{box.z - box.x} * (box.w - box.y) : 0;
}

glm::ivec4 Union(const glm::ivec4& a, const glm::ivec4& b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.z, b.z), std::max(a.w, b.w)};
}

/// The pixels that one box around both would draw in vain; less than 0 where they overlap.
std::int64_t WasteOfJoining(const glm::ivec4& a, const glm::ivec4& b) {
    return Area(Union(a, b)) - Area(a) - Area(b);
}

/// Boxes that cost nothing to join are joined, and beyond the most boxes the two that waste the least.
void Include(std::vector<glm::ivec4>& boxes, glm::ivec4 box) {
    for (std::size_t i = 0; i < boxes.size();) {
        if (WasteOfJoining(boxes[i], box) > 0) {
            ++i;
            continue;
        }
        box = Union(boxes[i], box);
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(i));
        i = 0;
    }
    boxes.push_back(box);
    if (boxes.size() <= kMostBoxes) return;

    std::pair<std::size_t, std::size_t> cheapest{0, 1};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            if (WasteOfJoining(boxes[i], boxes[j]) < WasteOfJoining(boxes[cheapest.first], boxes[cheapest.second]))
                cheapest = {i, j};
        }
    }
    const glm::ivec4 joined = Union(boxes[cheapest.first], boxes[cheapest.second]);
    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(cheapest.second));
    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(cheapest.first));
    Include(boxes, joined);
}

}  // namespace

std::vector<glm::ivec4> Footprint::ChangedSince(const Footprint& earlier) const {
    if (screenSize != earlier.screenSize || clearColor != earlier.clearColor) return {{0, 0, screenSize}};

    // With the common end set aside, polygons that came or went do not put all those after them out of step.
    std::span<const Polygon> now = polygons;
    std::span<const Polygon> before = earlier.polygons;
    while (!now.empty() && !before.empty() && now.back() == before.back()) {
        now = now.first(now.size() - 1);
        before = before.first(before.size() - 1);
    }

    std::vector<glm::ivec4> changed;
    for (std::size_t i = 0; i < std::max(now.size(), before.size()); ++i) {
        if (i < now.size() && i < before.size() && now[i] == before[i]) continue;
        for (const std::span<const Polygon> frame : {now, before}) {
            if (i < frame.size() && HasArea(Overlap(frame[i].box, {0, 0, screenSize})))
                Include(changed, Overlap(frame[i].box, {0, 0, screenSize}));
        }
    }
    return changed;
}

}  // namespace engine
