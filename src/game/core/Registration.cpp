/*
 * Adds the core components to the engine's registry, in one call for the whole folder.
 */
#include "game/core/Registration.h"

#include "engine/content/Registry.h"
#include "game/core/GlobalGameManager.h"
#include "game/core/SecondTouchTester.h"

namespace game {

void RegisterCore(engine::Registry& registry) {
    registry.Components<GlobalGameManager, SecondTouchTester>();
}

}  // namespace game
