/*
 * Hands the registry the concrete health, punch and collision components for limbs and whole
 * bodies.
 */
#include "game/characters/limbs/Registration.h"

#include "engine/content/Registry.h"
#include "game/characters/limbs/RagdollPartHealthVesko.h"
#include "game/characters/limbs/RagdollVeskoHealth.h"
#include "game/characters/limbs/SoldierDisablePunchLimbs.h"
#include "game/characters/limbs/SoldierHealth.h"
#include "game/characters/limbs/SoldierPartCollisionDamageHandler.h"
#include "game/characters/limbs/SoldierPartHealth.h"
#include "game/characters/limbs/SoldierPartHealthVesko.h"
#include "game/characters/limbs/SoldierVeskoDisablePunchLimbs.h"
#include "game/characters/limbs/SoldierVeskoHealth.h"

namespace game {

void RegisterLimbs(engine::Registry& registry) {
    // Only finished classes are listed, not the templates they derive from. Some, such as
    // SoldierHealth and RagdollVeskoHealth, declare no Describe and inherit that of their base. A
    // new limb class has to be added here too.
    registry.Components<SoldierHealth, SoldierPartHealth, SoldierVeskoHealth, SoldierPartHealthVesko,
                        RagdollVeskoHealth, RagdollPartHealthVesko, SoldierDisablePunchLimbs,
                        SoldierVeskoDisablePunchLimbs, SoldierPartCollisionDamageHandler>();
}

}  // namespace game
