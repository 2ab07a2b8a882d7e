#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Object.h"
#include "engine/scene/GameObject.h"

namespace engine {

template <class T>
class Fields;

/// A behaviour on an object. Its fields are set, `OnValidate` runs, then `Awake`, `OnEnable`, `Start`, the updates,
/// and at last `OnDisable` and `OnDestroy`. Constructors, destructors and `OnValidate` must not touch the running
/// engine: every template is also built once at start, to be checked, and that copy never wakes.
class Component : public Object {
public:
    GameObject& GetGameObject() const { return *_owner; }
    Transform& GetTransform() const { return _owner->GetTransform(); }
    const std::string& Name() const { return _owner->Name(); }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    /// True from `OnEnable` to `OnDisable`.
    bool IsActiveAndEnabled() const { return _running; }

    /// The lookups of `GameObject`, on this component's object.
    template <class T>
    T* GetComponent() const {
        return _owner->GetComponent<T>();
    }

    template <class T>
    T& RequireComponent() const {
        return _owner->RequireComponent<T>();
    }

    template <class T>
    T* GetComponentInParent() const {
        return _owner->GetComponentInParent<T>();
    }

    template <class T>
    T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return _owner->GetComponentInChildren<T>(inactive);
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return _owner->GetComponentsInChildren<T>(inactive);
    }

    /// This component as a T, or null: a `dynamic_cast` whose answer is remembered for each class.
    template <class T>
    T* As() {
        constexpr int32_t kUnknown = std::numeric_limits<int32_t>::min();
        constexpr int32_t kUnrelated = kUnknown + 1;
        static std::vector<int32_t> offsets;
        if (_classId >= offsets.size()) offsets.resize(_classId + 1, kUnknown);
        int32_t& offset = offsets[_classId];
        auto* self = reinterpret_cast<char*>(this);
        if (offset == kUnknown) {
            auto* found = reinterpret_cast<char*>(dynamic_cast<std::remove_const_t<T>*>(this));
            offset = found != nullptr ? static_cast<int32_t>(found - self) : kUnrelated;
        }
        return offset != kUnrelated ? reinterpret_cast<T*>(self + offset) : nullptr;
    }

protected:
    /// Fills in and checks settings once the whole template is read. Throw `ContentError` for a bad one.
    virtual void OnValidate() {}
    /// When the object is first active, even if this component is disabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only for a component that woke.
    virtual void OnDestroy() {}
    /// For a woken component, after its object or an ancestor got another parent.
    virtual void OnParentChanged() {}
    virtual void OnLayerChanged() {}

private:
    friend class GameObject;
    friend class Scene;

    enum Phase : uint8_t { kFixedUpdate, kUpdate, kLateUpdate, kPhaseCount };

    // A component that does not override one of these drops out of that phase at the first call.
    virtual void FixedUpdate() { _wanted[kFixedUpdate] = false; }
    virtual void Update() { _wanted[kUpdate] = false; }
    virtual void LateUpdate() { _wanted[kLateUpdate] = false; }

    void Wake();
    void RefreshRunning();
    void Retire();
    using Object::Expire;

    GameObject* _owner = nullptr;
    uint32_t _classId = 0;
    bool _enabled = true;
    bool _awake = false;
    bool _running = false;
    bool _started = false;
    bool _retired = false;
    bool _wanted[kPhaseCount] = {true, true, true};
    bool _listed[kPhaseCount] = {};
};

// The lookups are defined here because they need the whole of `Component`.

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : _components) {
        if (T* found = component->As<T>()) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> all;
    for (const auto& component : _components) {
        if (T* found = component->As<T>()) all.push_back(found);
    }
    return all;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(Inactive inactive) const {
    std::vector<T*> all;
    Visit(inactive, [&](const GameObject& object) {
        for (const auto& component : object._components) {
            if (T* found = component->As<T>()) all.push_back(found);
        }
    });
    return all;
}

}  // namespace engine
