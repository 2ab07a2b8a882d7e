#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/Object.h"
#include "engine/scene/Transform.h"

namespace engine {

class Component;
class Json;

/// Whether a search goes into inactive children.
enum class Inactive : uint8_t { Skip, Include };

/// A named thing in the scene: a transform, components and children, all of which it owns.
/// Include "Component.h" to look up components.
class GameObject final : public Object {
public:
    /// A loose object that sleeps until `Wake`. Game code uses `Scene::Create` and `Instantiate`.
    explicit GameObject(std::string name);
    ~GameObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the top level down, joined by slashes.
    std::string Path() const;

    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    int Layer() const { return _layer; }
    void SetLayer(int layer);

    bool IsActiveSelf() const { return _activeSelf; }
    /// Active itself and under active ancestors only.
    bool IsActive() const { return _active; }
    void SetActive(bool active);

    Transform& GetTransform() const { return _transform; }
    GameObject* Parent() const { return _parent != nullptr && !_parent->_isSceneRoot ? _parent : nullptr; }
    /// Null moves the object to the top level.
    void SetParent(GameObject* parent, bool keepWorldPose = true);
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return _children; }

    /// Also true for the object itself.
    bool IsWithin(const GameObject& ancestor) const;

    /// Follows names separated by slashes; "." stays and ".." goes up.
    GameObject* Find(std::string_view path) const;

    /// Calls `visitor` for this object and all below it, parents first. It must not change the hierarchy.
    template <class Visitor>
    void Visit(Inactive inactive, const Visitor& visitor) const {
        visitor(const_cast<GameObject&>(*this));
        for (const auto& child : _children) {
            if (child->_activeSelf || inactive == Inactive::Include) child->Visit(inactive, visitor);
        }
    }

    /// On an active object the new component wakes at once.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static const uint32_t kClassId = NextClassId();
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...), kClassId));
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// `Components()[index]` as a T, or null. One of a class known to be unrelated is not even read.
    template <class T>
    T* ComponentAs(size_t index) const;

    /// T is a component class, a base of one, or an interface.
    template <class T>
    T* GetComponent() const;

    /// Throws `MissingObject` when there is none.
    template <class T>
    T& RequireComponent() const {
        T* found = GetComponent<T>();
        if (found == nullptr) ThrowMissing(typeid(T));
        return *found;
    }

    template <class T>
    std::vector<T*> GetComponents() const;

    /// On this object or its nearest ancestor that has one.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* object = this; object != nullptr; object = object->_parent) {
            if (T* found = object->GetComponent<T>()) return found;
        }
        return nullptr;
    }

    /// On this object or below it, parents first.
    template <class T>
    T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        T* found = nullptr;
        Visit(inactive, [&](const GameObject& object) { found = found != nullptr ? found : object.GetComponent<T>(); });
        return found;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const;

    /// Whether this object or an ancestor will be destroyed at the end of this frame.
    bool IsDoomed() const;

    // What the loader builds objects with.
    GameObject& Adopt(std::unique_ptr<GameObject> child);
    void Validate();
    /// Ends the sleep of this object and all below it, unless its parent still sleeps.
    void Wake();
    const Json* Description() const { return _description; }
    void SetDescription(const Json* description) { _description = description; }

private:
    friend class Component;
    friend class Scene;
    friend class Transform;

    static uint32_t NextClassId();
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    bool IsLive() const { return _active && !_asleep; }
    Component& Attach(std::unique_ptr<Component> component, uint32_t classId);
    std::unique_ptr<GameObject> Detach();
    void MoveUnder(GameObject& parent, bool keepWorldPose);
    void RefreshActive();
    void RefreshComponents();
    void ExpireAll();

    std::string _name;
    std::string _tag;
    int _layer = 0;
    bool _activeSelf = true;
    bool _active = true;
    bool _asleep = true;
    bool _doomed = false;
    bool _isSceneRoot = false;
    GameObject* _parent = nullptr;
    const Json* _description = nullptr;
    mutable Transform _transform{*this};
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<uint32_t> _componentClasses;  // beside the components, so that a lookup need not read them
    std::vector<std::unique_ptr<GameObject>> _children;
};

/// The readable name of a class, for messages.
std::string TypeName(const std::type_info& type);

}  // namespace engine
