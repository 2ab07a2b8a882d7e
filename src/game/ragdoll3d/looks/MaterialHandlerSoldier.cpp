/*
 * Points the skeleton at the handler's new material whenever the handler assigns one.
 */
#include "game/ragdoll3d/looks/MaterialHandlerSoldier.h"

#include "engine/skeleton/SkeletonRenderer.h"

namespace game {

void MaterialHandlerSoldier::AssignNewMat() {
    // Kept before the base call changes _myMat, because the override is looked up by the old
    // material.
    const MaterialPtr previous = _myMat;
    MaterialHandler::AssignNewMat();
    const Ref<SkeletonRenderer> skeleton = GetComponentInChildren<SkeletonRenderer>();
    skeleton->OverrideMaterial(*previous, _myMat);
}

}  // namespace game
