/*
 * Registers the battle's types, so that content can use them: scene wiring and HUD, map, soldiers,
 * veterans, one asset type and, through a call of its own, the nodes. The groups only keep the
 * list readable, as all of them go into the same registry. A new battle component has to be added
 * to one of them.
 */
#include "game/battle/Registration.h"

#include "engine/content/Registry.h"
#include "game/battle/BattleSpawnInstaller.h"
#include "game/battle/hud/BattleModeUIController.h"
#include "game/battle/hud/UIFightManager.h"
#include "game/battle/hud/UIObjectSelectionManager.h"
#include "game/battle/hud/UISpawnableItem.h"
#include "game/battle/map/Blood.h"
#include "game/battle/map/CameraResizer.h"
#include "game/battle/map/KillerTrigger.h"
#include "game/battle/map/MapManager.h"
#include "game/battle/map/ObjectPlacementSO.h"
#include "game/battle/map/PhysicsIgnoreMatrix.h"
#include "game/battle/map/TeamPickerEntity.h"
#include "game/battle/nodes/Registration.h"
#include "game/battle/soldier/RBMoveToTarget.h"
#include "game/battle/soldier/SoldierAIBT.h"
#include "game/battle/soldier/SoldierUtility.h"
#include "game/battle/veteran/BaseDetector.h"
#include "game/battle/veteran/BasePlayerAI.h"
#include "game/battle/veteran/HeldGun.h"
#include "game/battle/veteran/PlayerAIHealthManager.h"
#include "game/battle/veteran/SoldierAIAnimations.h"

namespace game {

void RegisterBattle(engine::Registry& registry) {
    registry.Components<BattleSpawnInstaller, UIFightManager, UIObjectSelectionManager, UISpawnableItem,
                        BattleModeUIController>();
    registry.Components<MapManager, TeamPickerEntity, KillerTrigger, PhysicsIgnoreMatrix, Blood, CameraResizer>();
    registry.Components<SoldierAIBT, RBMoveToTarget, SoldierUtility>();
    registry.Components<BasePlayerAI, SoldierAIAnimations, EnemyDetector, ObstacleDetector, HeldGun,
                        PlayerAIHealthManager>();
    // Assets are registered through a separate call from components, so a new asset type belongs
    // here and not in the lists above.
    registry.Assets<ObjectPlacementSO>();
    // Takes no registry, unlike the calls above, so the nodes are not added to the one passed in
    // here.
    RegisterBattleNodes();
}

}  // namespace game
