/*
 * Looks for colliders on the mask in a box that is centred on the agent and turned with it, so
 * both sides are covered at once.
 */
#include "game/battle/nodes/control/ObjectIsCloseOnSide.h"

#include "engine/ai/trees/TreeFields.h"
#include "engine/physics3d/Physics3D.h"

namespace game {

void ObjectIsCloseOnSide::Describe(Fields<ObjectIsCloseOnSide>& fields) {
    fields.Base<ConditionOn<Collider>>();
    fields.Setting("maxSideDistance", &ObjectIsCloseOnSide::_maxSideDistance, Range::AtLeast(0));
    fields.Setting("colliderExtra", &ObjectIsCloseOnSide::_colliderExtra);
    fields.Setting("layerMask", &ObjectIsCloseOnSide::_layerMask);
}

bool ObjectIsCloseOnSide::CheckAgent(Collider& agent) {
    // These are half sizes, so the side distance counts in full each way: extents of 1 along x and
    // a distance of 1.5 give 0.5 + 1.5 = 2.
    const Vec3 halfExtents =
        0.5f * agent.WorldBounds().extents + _colliderExtra.Get() + kRight * _maxSideDistance.Get();
    const Transform& place = agent.GetTransform();
    return !Physics3D::OverlapBox(place.Position(), halfExtents, place.Rotation(), _layerMask.Get()).empty();
}

}  // namespace game
