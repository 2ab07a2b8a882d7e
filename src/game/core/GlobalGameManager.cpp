/*
 * Declares the state that content may carry and claims the single instance on Awake; the first
 * copy keeps the place.
 */
#include "game/core/GlobalGameManager.h"

#include "engine/content/Fields.h"
#include "game/core/SingleInstance.h"

namespace game {

void GlobalGameManager::Describe(Fields<GlobalGameManager>& fields) {
    fields.State("currentGameMode", &GlobalGameManager::_currentGameMode);
    fields.State("hasShownGridBackground", &GlobalGameManager::_hasShownGridBackground);
}

void GlobalGameManager::Awake() {
    ClaimInstance(Instance, *this);
}

}  // namespace game
