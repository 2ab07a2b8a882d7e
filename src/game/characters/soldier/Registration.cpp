/*
 * Enters the soldier's components and animation assets in the engine's registry. The two kinds
 * have separate lists, so a new type must go into the one for its kind.
 */
#include "game/characters/soldier/Registration.h"

#include "engine/content/Registry.h"
#include "game/characters/soldier/AnimationEvents.h"
#include "game/characters/soldier/SoldierAI.h"
#include "game/characters/soldier/SoldierAnimationController.h"
#include "game/characters/soldier/SoldierInteractionController.h"

namespace game {

void RegisterSoldier(engine::Registry& registry) {
    registry.Components<SoldierAI, SoldierInteractionController, SoldierAnimationController, AnimationEvents>();
    registry.Assets<SoldierAnimationsSO, SoldierAnimationsConfigSO>();
}

}  // namespace game
