#pragma once

#include "engine/content/Fields.h"
#include "engine/content/SceneName.h"
#include "game/core/Prelude.h"

namespace game {

/// Replaces the boot scene with the first scene.
class SceneLoader : public Component {
public:
    static void Describe(Fields<SceneLoader>& fields) { fields.Setting("sceneName", &SceneLoader::_sceneName); }

private:
    void Awake() override { Scene::Load(_sceneName.name); }

    SceneName _sceneName;
};

}  // namespace game
