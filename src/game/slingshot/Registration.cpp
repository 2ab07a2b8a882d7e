/*
 * Tells the engine's registry which asset and component types the slingshot mode has, grouped by
 * role: set-up, popups and HUD, levels, player, projectiles, enemies, destructible targets and the
 * boss. Several types, such as Player, Structure and MegaBossPart, have no include of their own
 * and come in through the headers of related types. Removing an include that looks unused can
 * therefore take away a name needed below.
 */
#include "game/slingshot/Registration.h"

#include "engine/content/Registry.h"
#include "game/slingshot/CameraController.h"
#include "game/slingshot/SlingshotUIController.h"
#include "game/slingshot/boss/BossHealthUI.h"
#include "game/slingshot/boss/BossScrap.h"
#include "game/slingshot/boss/MagaBossEnemy.h"
#include "game/slingshot/flow/EndPopup.h"
#include "game/slingshot/flow/RazirEvidadisConfiguration.h"
#include "game/slingshot/flow/RazirEvidadisPopupManager.h"
#include "game/slingshot/flow/RazirEvidadisTestInstaller.h"
#include "game/slingshot/flow/WinPopup.h"
#include "game/slingshot/levels/ARUnitCounterUI.h"
#include "game/slingshot/levels/RazirEvidadisLevelControllerBoss.h"
#include "game/slingshot/levels/RazirEvidadisLevelControllerNormal.h"
#include "game/slingshot/player/Slingshot.h"
#include "game/slingshot/player/SlingshotExploder.h"
#include "game/slingshot/projectiles/GrenadierCharacter.h"
#include "game/slingshot/projectiles/KamikazeCharacter.h"
#include "game/slingshot/projectiles/KillOnHit.h"
#include "game/slingshot/targets/ARCameraManEnemy.h"
#include "game/slingshot/targets/ImpactEffect2D.h"
#include "game/slingshot/targets/RazirEvidadiExplosiveEntity.h"
#include "game/slingshot/targets/StructurePiece.h"

namespace game {

void RegisterSlingshot(engine::Registry& registry) {
    // The configuration is registered as an asset, unlike the rest, which are components.
    registry.Assets<RazirEvidadisConfiguration>();
    registry.Components<CameraController, RazirEvidadisInstaller, RazirEvidadisTestInstaller>();
    registry.Components<RazirEvidadisPopupManager, WinPopup, EndPopup, SlingshotUIController>();
    registry.Components<RazirEvidadisLevelControllerNormal, RazirEvidadisLevelControllerBoss, ARUnitCounterUI>();
    registry.Components<Player, Slingshot, SlingshotExploder>();
    registry.Components<RegularCharacter, StrikeCharacter, GrenadierCharacter, KamikazeCharacter, KillOnHit>();
    registry.Components<RazirEvidadisEnemyController, ARCameraManEnemy>();
    registry.Components<RazirEvidadiExplosiveEntity, Structure, StructurePiece, ImpactEffect2D>();
    // BossHealthUI and BossScrap both subscribe to events of RazirEvidadiBossHealth, so content
    // that uses either needs that type registered as well.
    registry.Components<RazirEvidadiBossHealth, MegaBossPart, MagaBossEnemy, BossHealthUI, BossScrap>();
}

}  // namespace game
