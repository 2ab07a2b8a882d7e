#pragma once

#include "engine/render/Affine.h"
#include "engine/scene/Component.h"

namespace engine {

/// Where an object of the interface lies: its rectangle around its own pivot, and the way from there to the screen.
struct UiArea {
    /// Worked out afresh from the object's ancestors.
    static UiArea Of(const GameObject& object);

    /// The area of an object whose parent has this one.
    UiArea OfChild(const GameObject& child) const;

    Rect OnScreen() const { return toScreen.Enclose(rect); }
    Vec2 FromScreen(const Vec2& point) const { return toScreen.Inverse().Point(point); }

    Rect rect;
    Affine toScreen;
};

}  // namespace engine
