/*
 * Makes the entity types known to the engine's registry in one call, grouped by looks, general
 * entities, explosives and configurations. Components sit on game objects, while assets are data
 * that objects refer to, as SpawnOptions does with its EntityColorsSO. Each type goes into the
 * list that matches its base class.
 */
#include "game/entities/Registration.h"

#include "engine/content/Registry.h"
#include "game/entities/EntityInteractionController.h"
#include "game/entities/EntityOverlapChecker.h"
#include "game/entities/ExcludeLayersFromEntity.h"
#include "game/entities/SpawnParticleOnDeath.h"
#include "game/entities/SpawnableEntity.h"
#include "game/entities/StructureObjectBase.h"
#include "game/entities/actions/ActionsConfiguration.h"
#include "game/entities/explosives/CollisionBasedExplosiveEntity.h"
#include "game/entities/explosives/Explosion.h"
#include "game/entities/explosives/ExplosionTrigger.h"
#include "game/entities/explosives/ExplosiveEntity.h"
#include "game/entities/explosives/ExplosiveEntityOnCollision2D.h"
#include "game/entities/explosives/TimeBasedExplosives.h"
#include "game/entities/explosives/TriggerBasedExplosive.h"
#include "game/entities/interaction/InteractionManager.h"
#include "game/entities/inventory/BattlemodeInventoryConfiguration.h"
#include "game/entities/inventory/SandboxInventoryConfiguration.h"
#include "game/entities/inventory/WeaponManagerConfiguration.h"
#include "game/entities/looks/EntityColorChanger.h"
#include "game/entities/looks/EntityColorsSO.h"
#include "game/entities/looks/MaterialHandler.h"
#include "game/entities/looks/RandomTransformations.h"
#include "game/entities/looks/SpriteVariants.h"
#include "game/entities/spawning/GeneralObjectSpawnConfiguration.h"
#include "game/entities/spawning/SpawnerBase.h"

namespace game {

void RegisterEntities(engine::Registry& registry) {
    registry.Components<EntityColorChanger, MaterialHandler, RandomTransformations, SpriteVariants>();
    registry.Assets<EntityColorsSO>();
    // StructureObjectBase is listed beside its base because it is used as a component itself.
    // InteractiveObjectBase is not listed: its constructor is protected, so it exists only as part
    // of a derived class.
    registry.Components<SpawnableEntity, StructureObjectBase, EntityOverlapChecker, EntityInteractionController,
                        ExcludeLayersFromEntity, SpawnParticleOnDeath, InteractionManager, SpawnerBase>();
    registry.Components<ExplosiveEntity, CollisionBasedExplosiveEntity, TimeBasedExplosives, TriggerBasedExplosive,
                        ExplosionTrigger, Explosion>();
    registry.Components<ExplosiveEntity2D, ExplosiveEntityOnCollision2D>();
    // The two action configurations are listed as the concrete classes, one for each action enum,
    // and not as the ActionsConfiguration template that gives them their fields and their icon
    // check.
    registry.Assets<GeneralObjectSpawnConfiguration, SandboxInventoryConfiguration, BattlemodeInventoryConfiguration,
                    WeaponManagerConfiguration, ItemActionsConfiguration, GlobalActionsConfiguration>();
}

}  // namespace game
