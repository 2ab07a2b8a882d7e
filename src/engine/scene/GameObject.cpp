/*
 * Keeps the tree of objects and tells components when their state changes. `Adopt` and `Detach`
 * move ownership, `RefreshActive` recomputes the stored active flags of a subtree, and
 * `RefreshComponents` then runs the callbacks that follow from them. Flags must be up to date
 * before callbacks run, and a sleeping object gets no `Awake` or `OnEnable` until `Wake`.
 */
#include "engine/scene/GameObject.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"

namespace engine {

std::string TypeName(const std::type_info& type) {
    // The demangled name is allocated with `malloc`, hence `free`; it is null on failure, and the
    // raw name then serves.
    const std::unique_ptr<char, decltype(&std::free)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    const std::string name = full ? full.get() : type.name();
    // Looks only before the template arguments: "engine::Slot<engine::Item>" becomes
    // "Slot<engine::Item>".
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

GameObject::GameObject(std::string name) : _name(std::move(name)) {}

GameObject::~GameObject() = default;

uint32_t GameObject::NextClassId() {
    // Ids count up from zero without gaps because `Component::OffsetAs` uses them as vector
    // indices.
    static uint32_t next = 0;
    return next++;
}

void GameObject::ThrowMissing(const std::type_info& type) const {
    throw MissingObject(fmt::format("{} has no {}.", Path(), TypeName(type)));
}

std::string GameObject::Path() const {
    // `Parent()` hides the scene root, so the root's name never starts a path.
    return Parent() != nullptr ? _parent->Path() + "/" + _name : _name;
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) throw ArgumentOutOfRange("layer", layer);
    if (std::exchange(_layer, layer) == layer) return;
    // Children keep their own layers.
    for (Component* component : GetComponents<Component>()) {
        if (component->_awake) component->OnLayerChanged();
    }
}

void GameObject::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) == active) return;
    RefreshActive();
    RefreshComponents();
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPose) {
    MoveUnder(parent != nullptr ? *parent : Scene::Get().Root(), keepWorldPose);
}

void GameObject::MoveUnder(GameObject& parent, bool keepWorldPose) {
    if (&parent == _parent) return;
    // Must come before `Detach`: under its own descendant the object would be cut off from the
    // tree and own itself. `IsWithin` also catches the object itself.
    if (parent.IsWithin(*this)) throw InvalidOperation(Path() + " cannot become its own descendant.");
    // Read before the move, since the world pose depends on the old parent.
    const Transform::Pose world = _transform.World();
    parent.Adopt(Detach());
    if (keepWorldPose) _transform.RestoreWorld(world);
    RefreshComponents();
    for (Component* component : GetComponentsInChildren<Component>(Inactive::Include)) {
        if (component->_awake) component->OnParentChanged();
    }
}

bool GameObject::IsWithin(const GameObject& ancestor) const {
    return this == &ancestor || (_parent != nullptr && _parent->IsWithin(ancestor));
}

bool GameObject::IsDoomed() const {
    return _doomed || (_parent != nullptr && _parent->IsDoomed());
}

GameObject* GameObject::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    GameObject* next = nullptr;
    if (name.empty() || name == ".") {
        // An empty name stays here, so "/A//B" finds the same as "A/B", and an empty path finds
        // this object.
        next = const_cast<GameObject*>(this);
    } else if (name == "..") {
        // Null above the topmost object, which makes the whole search fail.
        next = _parent;
    } else if (const auto child = std::ranges::find(_children, name, &GameObject::_name); child != _children.end()) {
        next = child->get();
    }
    return next != nullptr && slash != std::string_view::npos ? next->Find(path.substr(slash + 1)) : next;
}

Component& GameObject::Attach(std::unique_ptr<Component> component, uint32_t classId) {
    Component& added = *_components.emplace_back(std::move(component));
    _componentClasses.push_back(classId);
    // The owner must be set before `Wake`, which asks it whether the object is live. On a sleeping
    // or inactive object the two calls below do nothing.
    added._owner = this;
    added._classId = classId;
    added.Wake();
    added.RefreshRunning();
    return added;
}

GameObject& GameObject::Adopt(std::unique_ptr<GameObject> child) {
    GameObject& added = *_children.emplace_back(std::move(child));
    added._parent = this;
    added._transform.Invalidate(added._transform);
    // Updates flags only; the caller still has to run `Wake` or `RefreshComponents`.
    added.RefreshActive();
    return added;
}

std::unique_ptr<GameObject> GameObject::Detach() {
    // Needs a parent: a loose object cannot be detached.
    auto& siblings = std::exchange(_parent, nullptr)->_children;
    const auto slot = std::ranges::find(siblings, this, &std::unique_ptr<GameObject>::get);
    // Taken out of the slot before the erase, which would otherwise destroy this object.
    std::unique_ptr<GameObject> self = std::move(*slot);
    siblings.erase(slot);
    return self;
}

void GameObject::Validate() {
    for (Component* component : GetComponentsInChildren<Component>(Inactive::Include)) {
        try {
            component->OnValidate();
        } catch (const std::exception& error) {
            throw ContentError(
                fmt::format("{} of {}: {}", TypeName(typeid(*component)), component->_owner->Path(), error.what()));
        }
    }
}

void GameObject::Wake() {
    // Under a sleeping parent this is left to the parent's own `Wake`; a scene root does not hold
    // its children back.
    if (_parent != nullptr && _parent->_asleep && !_parent->_isSceneRoot) return;
    // The whole subtree is awake before the first callback, so an `Awake` may use objects further
    // down.
    Visit(Inactive::Include, [](GameObject& object) { object._asleep = false; });
    RefreshComponents();
}

void GameObject::RefreshActive() {
    Visit(Inactive::Include, [](GameObject& object) {
        // Parents are visited first, so the parent's flag is already current.
        object._active = object._activeSelf && (object._parent == nullptr || object._parent->_active);
    });
}

// Nothing is freed before the end of the frame, so the list stays good whatever the callbacks do.
void GameObject::RefreshComponents() {
    if (_asleep) return;
    const std::vector<Component*> components = GetComponentsInChildren<Component>(Inactive::Include);
    // Two passes, so that every `Awake` in the subtree runs before the first `OnEnable` of this
    // refresh.
    for (Component* component : components) component->Wake();
    for (Component* component : components) component->RefreshRunning();
}

void GameObject::ExpireAll() {
    Visit(Inactive::Include, [](GameObject& object) {
        object.Expire();
        object._transform.Expire();
        for (const auto& component : object._components) component->Expire();
    });
}

}  // namespace engine
