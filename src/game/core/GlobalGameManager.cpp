#include "game/core/GlobalGameManager.h"

#include "engine/content/Fields.h"

namespace game {

void GlobalGameManager::Describe(Fields<GlobalGameManager>& fields) {
    fields.State("currentGameMode", &GlobalGameManager::_currentGameMode);
    fields.State("hasShownGridBackground", &GlobalGameManager::_hasShownGridBackground);
}

void GlobalGameManager::Awake() {
    if (Instance) {
        Destroy(GetGameObject());
    } else {
        Instance = this;
    }
}

}  // namespace game
