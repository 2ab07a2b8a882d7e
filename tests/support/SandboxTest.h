#pragma once

#include <string>

#include "engine/inject/Container.h"
#include "game/entities/EntityInteractionController.h"
#include "game/entities/spawning/ISpawnManager.h"
#include "game/entities/spawning/PopulationManager.h"
#include "game/health/VeskoPlayHealth.h"
#include "support/PlayTest.h"

namespace game {

/// Plays in the sandbox, and looks at the things in it by their item ids.
class SandboxTest : public testing_support::PlayTest {
protected:
    void EnterSandbox() { Play("press Sandbox\nwait 0.3"); }

    template <class T>
    T& Service() const {
        return _engine->Services().Resolve<T>();
    }

    /// Places an item without going through the build menu, and lets its placement end.
    Ref<SpawnableEntity> Place(const std::string& id, float x, float y, bool frozen = false) {
        const Ref<SpawnableEntity> entity = Service<ISpawnManager>().SpawnEntityWithID(id, {x, y, 0.0f}, frozen, false);
        Steps();
        return entity;
    }

    int Population() const { return Service<PopulationManager>().CurrentPopulation(); }

    /// The placed things of that id; the build menu's buttons have the same names.
    static std::vector<GameObject*> Things(const std::string& id) {
        std::vector<GameObject*> things = FindAll(id);
        std::erase_if(things, [](GameObject* thing) { return thing->GetComponent<SpawnableEntity>() == nullptr; });
        return things;
    }

    static GameObject& Thing(const std::string& id, size_t index = 0) { return *Things(id).at(index); }
    static Vec2 At(const std::string& id, size_t index = 0) { return XY(Thing(id, index).GetTransform().Position()); }

    static EntityInteractionController& ControllerOf(const std::string& id) {
        return Thing(id).RequireComponent<EntityInteractionController>();
    }
};

}  // namespace game
