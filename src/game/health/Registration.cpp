/*
 * Enters the health components in the engine's registry, grouped as the healths with their link,
 * the impact handlers, the reactions and the contact components.
 */
#include "game/health/Registration.h"

#include "engine/content/Registry.h"
#include "game/health/CharacterHealth.h"
#include "game/health/Health.h"
#include "game/health/HealthLink.h"
#include "game/health/SubVeskoPlayHealth.h"
#include "game/health/VeskoPlayHealth.h"
#include "game/health/contacts/ActionOnCollision.h"
#include "game/health/contacts/ActionOnTrigger.h"
#include "game/health/contacts/CollisionIgnorer3D.h"
#include "game/health/impacts/CollisionDamageHandler.h"
#include "game/health/impacts/RazirEvidadiCollisionDamageHandler.h"
#include "game/health/impacts/VeskoCharacterCollisionDamageHandler.h"
#include "game/health/impacts/VeskoEntityCollisionDamageHandler.h"
#include "game/health/reactions/DestructibleObject.h"
#include "game/health/reactions/ExplodePartsOnDeathNonRagdoll.h"
#include "game/health/reactions/SpawnObjectOnDeath.h"

namespace game {

// The types are named by hand, so a new component is not registered here until its header is
// included and its type is added to a call.
void RegisterHealth(engine::Registry& registry) {
    // CharacterHealth has no members of its own but is a separate type, so it is listed beside
    // Health. HealthBase is just their shared base and is left out.
    registry.Components<Health, CharacterHealth, VeskoPlayHealth, SubVeskoPlayHealth, HealthLink>();
    registry.Components<CollisionDamageHandler, RazirEvidadiCollisionDamageHandler,
                        VeskoCharacterCollisionDamageHandler, VeskoEntityCollisionDamageHandler>();
    registry.Components<DestructibleObject, SpawnObjectOnDeath, ExplodePartsOnDeathNonRagdoll>();
    registry.Components<ActionOnCollision, ActionOnTrigger, CollisionIgnorer3D>();
}

}  // namespace game
