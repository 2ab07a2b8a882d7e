#pragma once

#include "engine/base/Log.h"
#include "engine/scene/Component.h"

namespace engine {

/// Calls `call` for each enabled `Listener` on the object. A listener may add components meanwhile.
template <class Listener, class Call>
void Notify(const GameObject& object, const Call& call) {
    for (size_t i = 0, count = object.Components().size(); i < count; ++i) {
        auto* listener = object.ComponentAs<Listener>(i);
        if (listener != nullptr && object.Components()[i]->IsActiveAndEnabled()) Guarded([&] { call(*listener); });
    }
}

/// Does so on the collider's object and on its body's.
template <class Listener, class Call>
void Notify(const Component& collider, const Component* body, const Call& call) {
    Notify<Listener>(collider.GetGameObject(), call);
    if (body != nullptr && &body->GetGameObject() != &collider.GetGameObject()) {
        Notify<Listener>(body->GetGameObject(), call);
    }
}

}  // namespace engine
