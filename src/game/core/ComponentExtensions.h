#pragma once

#include "game/core/Prelude.h"

namespace game {

/// Lookups that lead from a touched or hit object to the entity, health or body that owns it.
class ComponentExtensions {
public:
    /// On the object itself, else on its nearest ancestor that has one; null when there is none.
    template <class T>
    static T* GetComponentInSelfOrParent(const GameObject& object) {
        return object.GetComponentInParent<T>();
    }

    template <class T>
    static T* GetComponentInSelfOrParent(const Component& component) {
        return GetComponentInSelfOrParent<T>(component.GetGameObject());
    }
};

}  // namespace game
