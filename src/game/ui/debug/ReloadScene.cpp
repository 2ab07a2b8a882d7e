/*
 * Checks a flag on each update and reloads the scene when it is set.
 */
#include "game/ui/debug/ReloadScene.h"

#include "engine/content/Fields.h"

namespace game {

void ReloadScene::Describe(Fields<ReloadScene>& fields) {
    fields.Setting("reload", &ReloadScene::_reload);
    fields.Operation("SetReload", &ReloadScene::SetReload);
}

void ReloadScene::Update() {
    if (!_reload) return;
    // Cleared before the reload, so one request is acted on once.
    _reload = false;
    Log::Info("reloading");
    Scene::Reload();
}

}  // namespace game
