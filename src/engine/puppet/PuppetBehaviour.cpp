/*
 * Places a puppet's target root on solid ground found by a ray along its own downward axis,
 * ignoring triggers.
 */
#include "engine/puppet/PuppetBehaviour.h"

#include "engine/physics3d/Physics3D.h"
#include "engine/puppet/Puppet.h"

namespace engine {

void PuppetBehaviour::GroundTarget(LayerMask layers) {
    constexpr float kLift = 0.1f;  // a ray ignores ground that it starts in
    constexpr float kReach = 4.0f;
    constexpr float kNearEnough = 0.005f;

    Transform& root = _puppet->TargetRoot();
    for (const RaycastHit& hit :
         Physics3D::RaycastAll(root.Position() + root.Up() * kLift, -root.Up(), kReach, layers)) {
        if (hit.collider->IsTrigger()) continue;
        // The lift counts in the distance: a hit at 0.1 is the root's own height, and 0.103 is
        // near enough to leave it.
        if (std::abs(hit.distance - kLift) > kNearEnough) root.SetPosition(hit.point);
        return;
    }
}

}  // namespace engine
