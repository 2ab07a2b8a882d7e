#pragma once

#include "engine/content/Fields.h"
#include "engine/content/SceneName.h"
#include "game/events/EventSO.h"

namespace game {

/// An event that is played in a scene. Starting it leaves the name of the current mode as it is.
class OpenSceneEvent : public EventSO {
public:
    static void Describe(Fields<OpenSceneEvent>& fields) {
        fields.Base<EventSO>();
        fields.Setting("sceneName", &OpenSceneEvent::_sceneName);
    }

    void StartEvent() const override { Scene::Load(_sceneName.name); }

private:
    SceneName _sceneName;
};

}  // namespace game
