/*
 * Sets the mix of a skeleton's IK constraints to zero, on validation for the assigned renderer and
 * at start for the required SkeletonAnimator, doing nothing where there is no skeleton yet.
 */
#include "game/ragdoll3d/bridge/DisableConstraints.h"

#include "engine/content/Fields.h"
#include "engine/skeleton/SkeletonAnimator.h"

namespace game {

void DisableConstraints::Describe(Fields<DisableConstraints>& fields) {
    fields.Setting("skeletonRenderer", &DisableConstraints::_skeletonRenderer);
}

void DisableConstraints::OnValidate() {
    if (_skeletonRenderer) DisableIk(_skeletonRenderer->GetSkeleton());
}

void DisableConstraints::Start() {
    DisableIk(RequireComponent<SkeletonAnimator>().GetSkeleton());
}

void DisableConstraints::DisableIk(Skeleton* skeleton) {
    if (skeleton == nullptr) return;
    for (IkConstraint& constraint : skeleton->IkConstraints()) constraint.mix = 0.0f;
}

}  // namespace game
