#include "game/characters/soldier/Registration.h"

#include "engine/content/Registry.h"
#include "game/characters/soldier/AnimationEvents.h"
#include "game/characters/soldier/SoldierAnimationController.h"

namespace game {

void RegisterSoldier(engine::Registry& registry) {
    registry.Components<SoldierAnimationController, AnimationEvents>();
    registry.Assets<SoldierAnimationsSO, SoldierAnimationsConfigSO>();
}

}  // namespace game
