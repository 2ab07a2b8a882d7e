/*
 * Enters the three skeleton components and the skeleton asset type into a given registry; the
 * template calls name the types, hence their headers.
 */
#include "engine/skeleton/Registration.h"

#include "engine/content/Registry.h"
#include "engine/skeleton/SkeletonAnimator.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/SkeletonRenderer.h"

namespace engine {

void RegisterSkeleton(Registry& registry) {
    registry.Components<SkeletonAnimator, SkeletonGraphic, SkeletonRenderer>();
    registry.Assets<SkeletonData>();
}

}  // namespace engine
