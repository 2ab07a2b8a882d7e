#pragma once

#include <array>
#include <memory>

#include "engine/physics3d/Collider.h"
#include "game/core/Prelude.h"

namespace game {

/// A detector reports no more than this many colliders.
inline constexpr size_t MAX_HITS = 4;
using DetectorHits = std::array<Ref<Collider>, MAX_HITS>;

/// What a detector found. The buffer is the detector's own, so its next query overwrites it.
struct ObjectDetectorArrayInfo {
    std::shared_ptr<DetectorHits> Colliders;
    int Count = 0;  // of valid entries at the front
};

/// Fills `hits` with what overlaps an upright box and returns their number. With none found, it is cleared.
int GetHits(DetectorHits& hits, const Vec3& center, const Vec3& halfExtents, LayerMask layers);

/// Sorts the first `count` entries, nearest first. An empty entry stays where it is, and nothing moves past it.
void SortByDistance(DetectorHits& hits, int count, const Vec3& origin);

}  // namespace game
