/*
 * Makes the attack components known to the engine's registry in one call; AttackCollisionCallback
 * is not in the list because its protected constructor leaves it as a base for others.
 */
#include "game/characters/attacks/Registration.h"

#include "engine/content/Registry.h"
#include "game/characters/attacks/AttackParticleCollisionCallback.h"
#include "game/characters/attacks/ComboAttackSystem.h"
#include "game/characters/attacks/ForceAwayAndUnpin.h"
#include "game/characters/attacks/MeleeSystem.h"
#include "game/characters/attacks/ProjectileSystem.h"
#include "game/characters/attacks/SpecialAttackSystem.h"
#include "game/characters/attacks/TriggerDamageSystem.h"

namespace game {

void RegisterAttacks(engine::Registry& registry) {
    registry.Components<AttackParticleCollisionCallback, ComboAttackSystem, ForceAwayAndUnpin, MeleeSystem,
                        ProjectileSystem, SpecialAttackSystem, TriggerDamageSystem>();
}

}  // namespace game
