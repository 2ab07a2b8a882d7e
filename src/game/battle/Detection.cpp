/*
 * Finds colliders in a box and orders them by distance for the detectors. GetHits copies the
 * physics result into the caller's buffer, and SortByDistance then sorts its first entries in
 * place.
 */
#include "game/battle/Detection.h"

#include <utility>
#include <vector>

#include "engine/physics3d/Physics3D.h"

namespace game {

int GetHits(DetectorHits& hits, const Vec3& center, const Vec3& halfExtents, LayerMask layers) {
    std::array<Collider*, MAX_HITS> found{};
    const int count = Physics3D::OverlapBoxNonAlloc(center, halfExtents, found, {}, layers);
    // The whole buffer is cleared only when nothing was found. After a smaller, non-empty result,
    // entries past the count still hold earlier hits, so readers must stop at the count.
    if (count == 0) hits = {};
    std::copy_n(found.begin(), count, hits.begin());
    return count;
}

void SortByDistance(DetectorHits& hits, int count, const Vec3& origin) {
    const auto distanceOf = [&](const Ref<Collider>& hit) {
        // Squared distances sort in the same order as real ones and need no square root.
        return SqrLength(hit->GetTransform().Position() - origin);
    };
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (int i = 0; i + 1 < count; ++i) {
            // Equal distances must not be swapped, or the passes would never end. With squared
            // distances 9, 4, 1 the first pass gives 4, 1, 9, the second 1, 4, 9, and a third
            // finds nothing to swap.
            if (!hits[i] || !hits[i + 1] || distanceOf(hits[i]) <= distanceOf(hits[i + 1])) continue;
            std::swap(hits[i], hits[i + 1]);
            swapped = true;
        }
    }
}

}  // namespace game
