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
        int32_t& offset = OffsetAs<T>(_classId);
        auto* self = reinterpret_cast<char*>(this);
        if (offset == kUnknownOffset) {
            auto* found = reinterpret_cast<char*>(dynamic_cast<std::remove_const_t<T>*>(this));
            offset = found != nullptr ? static_cast<int32_t>(found - self) : kUnrelated;
        }
        return offset != kUnrelated ? reinterpret_cast<T*>(self + offset) : nullptr;
    }

    /// Whether components of this class are known not to be a T, from an earlier `As`.
    template <class T>
    static bool IsUnrelated(uint32_t classId) {
        return OffsetAs<T>(classId) == kUnrelated;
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

    static constexpr int32_t kUnknownOffset = std::numeric_limits<int32_t>::min();
    static constexpr int32_t kUnrelated = kUnknownOffset + 1;

    /// Where a T starts within a component of the class, once known.
    template <class T>
    static int32_t& OffsetAs(uint32_t classId) {
        static std::vector<int32_t> offsets;
        if (classId >= offsets.size()) offsets.resize(classId + 1, kUnknownOffset);
        return offsets[classId];
    }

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
T* GameObject::ComponentAs(size_t index) const {
    return Component::IsUnrelated<T>(_componentClasses[index]) ? nullptr : _components[index]->As<T>();
}

template <class T>
T* GameObject::GetComponent() const {
    for (size_t i = 0; i < _components.size(); ++i) {
        if (T* found = ComponentAs<T>(i)) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> all;
    for (size_t i = 0; i < _components.size(); ++i) {
        if (T* found = ComponentAs<T>(i)) all.push_back(found);
    }
    return all;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(Inactive inactive) const {
    std::vector<T*> all;
    Visit(inactive, [&](const GameObject& object) {
        for (size_t i = 0; i < object._components.size(); ++i) {
            if (T* found = object.ComponentAs<T>(i)) all.push_back(found);
        }
    });
    return all;
}

}  // namespace engine
