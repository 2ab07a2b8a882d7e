/*
 * Tells the engine's registry which component and asset types the 3D ragdoll code supplies. The
 * order of the calls carries no data from one to the next.
 */
#include "game/ragdoll3d/Registration.h"

#include "engine/content/Registry.h"
#include "game/ragdoll3d/ExplodePartsRagdollOnDeath.h"
#include "game/ragdoll3d/FollowPuppet.h"
#include "game/ragdoll3d/FreezeMe.h"
#include "game/ragdoll3d/PhysicsModule.h"
#include "game/ragdoll3d/RagdollDestruction.h"
#include "game/ragdoll3d/SleepThresholdChanger.h"
#include "game/ragdoll3d/SoldierOverlapManager.h"
#include "game/ragdoll3d/SoldierPuppetController.h"
#include "game/ragdoll3d/StayDownInPile.h"
#include "game/ragdoll3d/bridge/DisableConstraints.h"
#include "game/ragdoll3d/bridge/SkeletonUtilityBoneCustom.h"
#include "game/ragdoll3d/bridge/SkeletonUtilityCustom.h"
#include "game/ragdoll3d/looks/BodyMeshAssigner.h"
#include "game/ragdoll3d/looks/BodyMeshPartsSO.h"
#include "game/ragdoll3d/looks/MaterialHandlerSoldier.h"
#include "game/ragdoll3d/looks/SkinMaterialOverrider.h"

namespace game {

void RegisterRagdoll3D(engine::Registry& registry) {
    registry.Components<DisableConstraints, SkeletonUtilityBoneCustom, SkeletonUtilityCustom>();
    // SoldierOverlapChecker is absent because SoldierOverlapManager adds it in code, and it
    // describes no fields.
    registry.Components<BehaviourCustomPuppet, SoldierPuppetController, SoldierOverlapManager>();
    registry.Components<FollowPuppet, FreezeMe, SleepThresholdChanger, StayDownInPile>();
    // RagdollSeverer is abstract, so only its two subclasses are listed; each pulls in the shared
    // fields through Base in its own Describe.
    registry.Components<RagdollDestruction, RagdollExploder, ExplodePartsRagdollOnDeath>();
    registry.Components<BodyMeshAssigner, MaterialHandlerSoldier, SkinMaterialOverrider>();
    registry.Components<PhysicsModule>();
    // BodyMeshPartsSO is registered as an asset rather than as a component.
    registry.Assets<BodyMeshPartsSO>();
}

}  // namespace game
