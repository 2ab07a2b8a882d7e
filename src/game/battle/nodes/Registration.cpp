/*
 * Registers the node classes of the battle's behaviour trees, then the component properties that
 * those trees can use by name. The nodes come in four calls that match the folders of their
 * headers: control, movement, perception and combat. A tree can rely on these entries only after
 * RegisterBattleNodes has run.
 */
#include "game/battle/nodes/Registration.h"

#include "engine/ai/trees/TreeFields.h"
#include "game/battle/nodes/combat/CooldownTime.h"
#include "game/battle/nodes/combat/GetCrouchChance.h"
#include "game/battle/nodes/combat/MeleeAttackWithAnimation.h"
#include "game/battle/nodes/combat/PunchAttackWithAnimation.h"
#include "game/battle/nodes/combat/RateOfUse.h"
#include "game/battle/nodes/combat/ReloadGun.h"
#include "game/battle/nodes/combat/SetNewMaxHealth.h"
#include "game/battle/nodes/combat/ShootGunWithAnimation.h"
#include "game/battle/nodes/combat/TryUseWeapon.h"
#include "game/battle/nodes/control/CanUseWeaponCondition.h"
#include "game/battle/nodes/control/CustomFilter.h"
#include "game/battle/nodes/control/CustomTimeout.h"
#include "game/battle/nodes/control/HasWeapon.h"
#include "game/battle/nodes/control/IsObjectAFartherThanB.h"
#include "game/battle/nodes/control/NewProbabilitySelector.h"
#include "game/battle/nodes/control/ObjectIsCloseOnSide.h"
#include "game/battle/nodes/control/RunUntil.h"
#include "game/battle/nodes/control/WeaponSwitch.h"
#include "game/battle/nodes/movement/MoveInDirection.h"
#include "game/battle/nodes/movement/MoveInRangeFromObject.h"
#include "game/battle/nodes/movement/MoveTowardsClosestSideOfObject.h"
#include "game/battle/nodes/movement/MoveTowardsObjectAction.h"
#include "game/battle/nodes/movement/PlayAnimationTask.h"
#include "game/battle/nodes/perception/DetectedObjectIsInFront.h"
#include "game/battle/nodes/perception/GetClosestObjectAction.h"
#include "game/battle/nodes/perception/LogClosestObjectAction.h"
#include "game/battle/nodes/perception/ObjectDetectorAction.h"
#include "game/battle/soldier/SoldierAIBT.h"
#include "game/battle/soldier/SoldierUtility.h"
#include "game/entities/EntityInteractionController.h"
#include "game/health/Health.h"
#include "game/weapons/HeldWeaponManager.h"

namespace game {

void RegisterBattleNodes() {
    // Nodes are listed by class alone, with no name string, unlike the properties below. A new
    // node needs its include above and a place in one of these four lists.
    TreeTypes::Nodes<CanUseWeaponCondition, CustomFilter, CustomTimeout, HasWeapon, IsObjectAFartherThanB,
                     NewProbabilitySelector, ObjectIsCloseOnSide, RunUntil, WeaponSwitch>();
    TreeTypes::Nodes<MoveInDirection, MoveInRangeFromObject, MoveTowardsClosestSideOfObject, MoveTowardsObjectAction,
                     PlayAnimationTask>();
    TreeTypes::Nodes<DetectedObjectIsInFront, GetClosestObjectAction, LogClosestObjectAction, ObjectDetectorAction>();
    // The concrete attacks are listed here, while AttackAction and SwingAction, the bases they
    // share, have no entry.
    TreeTypes::Nodes<CooldownTime, GetCrouchChance, MeleeAttackWithAnimation, PunchAttackWithAnimation, RateOfUse,
                     ReloadGun, SetNewMaxHealth, ShootGunWithAnimation, TryUseWeapon>();

    // The string is the name a tree uses, and the member pointer says where the value comes from.
    // Renaming the member therefore leaves existing trees intact, while changing the string cuts
    // off those that use it.
    TreeTypes::Property<SoldierAIBT>("TargetRootTransform", &SoldierAIBT::TargetRootTransform);
    TreeTypes::Property<SoldierAIBT>("TargetRootPosition", &SoldierAIBT::TargetRootPosition);
    // Bound to a getter of its own, apart from TargetRootPosition, so the two names are not
    // aliases in this table.
    TreeTypes::Property<SoldierAIBT>("TargetRootTransformPos", &SoldierAIBT::TargetRootTransformPos);
    TreeTypes::Property<SoldierAIBT>("IsP1", &SoldierAIBT::IsP1);
    TreeTypes::Property<SoldierAIBT>("IsGrounded", &SoldierAIBT::IsGrounded);
    // The only property with a setter as well as a getter, so the only one that a tree can write
    // through this table.
    TreeTypes::Property<SoldierAIBT>("IsHiding", &SoldierAIBT::IsHiding, &SoldierAIBT::SetHiding);
    TreeTypes::Property<SoldierUtility>("TargetDistanceUtility", &SoldierUtility::TargetDistanceUtility);
    TreeTypes::Property<Health>("CurrentHealthPercent", &Health::CurrentHealthPercent);
    // The same getter that AttackAction compares to notice a switched weapon.
    TreeTypes::Property<HeldWeaponManager>("CurrentWeaponType", &HeldWeaponManager::CurrentWeaponType);
    TreeTypes::Property<EntityInteractionController>("IsFlipped", &EntityInteractionController::IsFlipped);
}

}  // namespace game
