#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/System.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {

/// Owns every object: those of the loaded scene and those that outlive scenes.
class Scene : public System<Scene> {
public:
    explicit Scene(engine::Layers layers);

    static const std::string& Name() { return Get()._name; }
    static const engine::Layers& Layers() { return Get()._layers; }

    /// Replaces the scene at the end of this frame.
    static void Load(std::string name) { Get()._requested = std::move(name); }
    static void Reload() { Load(Name()); }

    /// An empty object, at the top level unless a parent is given.
    static GameObject& Create(std::string name, GameObject* parent = nullptr);

    /// Moves an object to the top level and lets it outlive scene loads.
    static void KeepAcrossLoads(GameObject& object);

    /// The first T on an active object, or null. Walks the whole scene.
    template <class T>
    static T* FindFirst() {
        T* found = Get()._root->GetComponentInChildren<T>();
        return found != nullptr ? found : Get()._keptRoot->GetComponentInChildren<T>();
    }

    /// Calls `visitor` for every object, parents first.
    template <class Visitor>
    static void Visit(Inactive inactive, const Visitor& visitor) {
        for (const GameObject* root : {Get()._keptRoot.get(), Get()._root.get()}) {
            root->Visit(inactive, [&](GameObject& object) {
                if (&object != root) visitor(object);
            });
        }
    }

    /// Raised after a scene's objects are gone and before the next scene is installed.
    Event<> Unloaded;

    // What the frame loop drives the scene with.
    GameObject& Root() { return *_root; }
    void RunStarts();
    void RunFixedUpdates() { RunPhase(Component::kFixedUpdate, &Component::FixedUpdate); }
    void RunUpdates() { RunPhase(Component::kUpdate, &Component::Update); }
    void RunLateUpdates() { RunPhase(Component::kLateUpdate, &Component::LateUpdate); }
    void DestroyDoomed();
    std::optional<std::string> TakeRequest() { return std::exchange(_requested, std::nullopt); }
    void Unload();
    void UnloadKept() { Empty(*_keptRoot); }
    /// Takes the place of the scene emptied by `Unload`. The children of `root` are its top level, still asleep.
    void Open(std::string name, std::unique_ptr<GameObject> root);

private:
    friend class Component;
    friend void Destroy(GameObject& object, float delay);
    friend void Destroy(Component& component);

    struct Appointment {
        Ref<GameObject> object;
        float time;
    };

    static std::unique_ptr<GameObject> AsRoot(std::unique_ptr<GameObject> root);

    void Schedule(Component& component);
    void RunPhase(Component::Phase phase, void (Component::*callback)());
    void Doom(GameObject& object);
    void Empty(GameObject& root);
    void RetireDoomed();
    bool RetireWithin(const GameObject& object);
    void FreeDoomed();

    std::string _name;
    engine::Layers _layers;
    std::optional<std::string> _requested;
    std::unique_ptr<GameObject> _root;
    std::unique_ptr<GameObject> _keptRoot;
    std::vector<Ref<Component>> _unstarted;
    std::array<std::vector<Ref<Component>>, Component::kPhaseCount> _phases;
    std::vector<Appointment> _appointments;
    std::vector<Ref<GameObject>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
};

/// Destroys an object with all below it at the end of this frame, or of the frame `delay` seconds of game time on.
void Destroy(GameObject& object, float delay = 0.0f);

/// Takes one component off its object at the end of this frame.
void Destroy(Component& component);

}  // namespace engine
