/*
 * Keeps two object trees, one replaced with each scene and one that outlives it, and runs
 * component callbacks from lists of references that are tested before use. A new component waits
 * in the unstarted list until `RunStarts` enters it in the lists of the phases it wants.
 * Destruction is deferred: `Destroy` only queues, and `DestroyDoomed` retires what is queued
 * before it frees anything.
 */
#include "engine/scene/Scene.h"

#include "engine/base/Log.h"
#include "engine/scene/Time.h"

namespace engine {

Scene::Scene(engine::Layers layers)
    : _layers(std::move(layers)),
      _root(AsRoot(std::make_unique<GameObject>(""))),
      _keptRoot(AsRoot(std::make_unique<GameObject>(""))) {}

std::unique_ptr<GameObject> Scene::AsRoot(std::unique_ptr<GameObject> root) {
    root->_isSceneRoot = true;
    return root;
}

GameObject& Scene::Create(std::string name, GameObject* parent) {
    GameObject& object =
        (parent != nullptr ? *parent : Get().Root()).Adopt(std::make_unique<GameObject>(std::move(name)));
    object.Wake();
    return object;
}

void Scene::KeepAcrossLoads(GameObject& object) {
    object.MoveUnder(*Get()._keptRoot, true);
}

void Scene::Schedule(Component& component) {
    if (!component._started) {
        _unstarted.emplace_back(component);
        return;
    }
    for (size_t phase = 0; phase < _phases.size(); ++phase) {
        // The listed flag keeps a component from entering a phase list twice; `RunPhase` clears it
        // when it drops the entry.
        if (!component._wanted[phase] || std::exchange(component._listed[phase], true)) continue;
        _phases.at(phase).emplace_back(component);
    }
}

void Scene::RunStarts() {
    while (!_unstarted.empty()) {
        // The list is taken out first, so components that a `Start` adds land in a fresh one and
        // get their turn in the next round of the loop.
        for (const Ref<Component>& component : std::exchange(_unstarted, {})) {
            if (!component || !component->_running || std::exchange(component->_started, true)) continue;
            Schedule(*component);
            Guarded([&] { component->Start(); });
        }
    }
}

void Scene::RunPhase(Component::Phase phase, void (Component::*callback)()) {
    auto& list = _phases.at(phase);
    // The count is fixed before the first callback, so a component listed meanwhile waits for the
    // next run. Indexing stays valid when the list grows, where an iterator would not.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i].Get();
        if (component != nullptr && component->_running) Guarded([&] { (component->*callback)(); });
    }
    std::erase_if(list, [phase](const Ref<Component>& component) {
        if (!component) return true;
        component->_listed[phase] = component->_running && component->_wanted[phase];
        return !component->_listed[phase];
    });
}

void Scene::Doom(GameObject& object) {
    if (!std::exchange(object._doomed, true)) _doomedObjects.emplace_back(object);
}

void Scene::DestroyDoomed() {
    std::erase_if(_appointments, [this](const Appointment& appointment) {
        const bool due = appointment.time <= Time::Now();
        if (due && appointment.object) Doom(*appointment.object);
        return due || !appointment.object;
    });
    RetireDoomed();
    FreeDoomed();
}

// An `OnDestroy` may doom further things or put something under a doomed object, so this goes on until all is quiet.
void Scene::RetireDoomed() {
    for (bool busy = true; busy;) {
        busy = false;
        // The loops walk copies, because retiring may queue more and so reallocate the lists. The
        // work ends with a pass that finds nothing left to retire.
        for (const Ref<Component>& component : std::vector(_doomedComponents)) {
            busy = busy || !component->_retired;
            component->Retire();
        }
        // The call stands left of the `||` so that it runs even when `busy` is already true.
        for (const Ref<GameObject>& object : std::vector(_doomedObjects)) busy = RetireWithin(*object) || busy;
    }
}

bool Scene::RetireWithin(const GameObject& object) {
    bool any = false;
    for (Component* component : object.GetComponentsInChildren<Component>(Inactive::Include)) {
        any = any || !component->_retired;
        component->Retire();
    }
    return any;
}

void Scene::FreeDoomed() {
    for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
        Component* doomed = component.Get();
        if (doomed == nullptr) continue;
        doomed->Expire();
        GameObject& owner = *doomed->_owner;
        const auto index =
            std::ranges::find_if(owner._components, [doomed](const auto& owned) { return owned.get() == doomed; });
        if (index == owner._components.end()) continue;
        // The class list runs parallel to the components, so the same index goes from both. It
        // goes first here, while the iterator that gives the index is still valid.
        owner._componentClasses.erase(owner._componentClasses.begin() + (index - owner._components.begin()));
        owner._components.erase(index);
    }
    // Detached objects are held until the function returns, so a doomed child of a doomed parent
    // still exists when its own turn comes.
    std::vector<std::unique_ptr<GameObject>> remains;
    for (const Ref<GameObject>& object : std::exchange(_doomedObjects, {})) {
        if (object) remains.emplace_back(object->Detach())->ExpireAll();
    }
}

void Scene::Empty(GameObject& root) {
    while (!root._children.empty()) {
        for (const auto& child : root._children) Doom(*child);
        DestroyDoomed();
    }
}

void Scene::Unload() {
    Empty(*_root);
    Guarded([this] { Unloaded.Raise(); });
    // Handlers of `Unloaded` may have created objects, so the scene is emptied once more.
    Empty(*_root);
}

void Scene::Open(std::string name, std::unique_ptr<GameObject> root) {
    _name = std::move(name);
    // This frees the old root directly, not through `DestroyDoomed`, so `Unload` has to empty it
    // first.
    _root = AsRoot(std::move(root));
}

void Destroy(GameObject& object, float delay) {
    if (delay > 0.0f) {
        // A delay of 2 given at time 10 falls due in the first `DestroyDoomed` at or after time
        // 12.
        Scene::Get()._appointments.push_back({object, Time::Now() + delay});
    } else {
        Scene::Get().Doom(object);
    }
}

void Destroy(Component& component) {
    Scene::Get()._doomedComponents.emplace_back(component);
}

}  // namespace engine
