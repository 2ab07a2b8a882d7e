/*
 * Registers the 2D ragdoll's four component classes with the engine. Muscle2D and the puppet
 * states do not derive from Component and are not listed.
 */
#include "game/ragdoll2d/Registration.h"

#include "engine/content/Registry.h"
#include "game/ragdoll2d/Brevmor2D.h"
#include "game/ragdoll2d/CollisionIgnorer.h"
#include "game/ragdoll2d/MuscleCollisionBroadcaster2D.h"
#include "game/ragdoll2d/StandingSystem2D.h"

namespace game {

void RegisterRagdoll2D(engine::Registry& registry) {
    registry.Components<Brevmor2D, CollisionIgnorer, MuscleCollisionBroadcaster2D, StandingSystem2D>();
}

}  // namespace game
