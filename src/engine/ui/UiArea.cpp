/*
 * Finds an object's place by climbing to the nearest canvas, or to the root, and applying OfChild
 * at each level on the way back down.
 */
#include "engine/ui/UiArea.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

UiArea UiArea::Of(const GameObject& object) {
    if (const auto* canvas = object.GetComponent<Canvas>()) return canvas->Area();
    return (object.Parent() != nullptr ? Of(*object.Parent()) : UiArea{}).OfChild(object);
}

UiArea UiArea::OfChild(const GameObject& child) const {
    const auto* placing = child.GetComponent<RectTransform>();
    const Rect placed = placing != nullptr ? placing->Within(rect) : rect;
    const Vec2 pivot = placed.Min() + placed.Size() * (placing != nullptr ? placing->Pivot() : Vec2(0.5f));

    const Quat& turn = child.GetTransform().LocalRotation();
    const Vec3& scale = child.GetTransform().LocalScale();
    const Affine toParent{XY(turn * kRight) * scale.x, XY(turn * kUp) * scale.y, pivot};
    // The pivot becomes the origin, so turning and scaling leave it in place. An area placed from
    // (10, 10) to (30, 20) with a middle pivot gets the rectangle (-10, -5) to (10, 5).
    return {Rect::FromMinMax(placed.Min() - pivot, placed.Max() - pivot), toScreen * toParent};
}

}  // namespace engine
