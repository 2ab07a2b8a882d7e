#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/scene/Component.h"

namespace engine {

/// The usual pairs of anchors. Each also puts the pivot at its edge or corner.
enum class Anchor : uint8_t {
    BottomLeft,
    Bottom,
    BottomRight,
    Left,
    Center,
    Right,
    TopLeft,
    Top,
    TopRight,
    Fill,
    FillBottom,
    FillTop,
    FillLeft,
    FillRight,
};

constexpr auto NamesOf(Anchor /*type*/) {
    return std::array{"BottomLeft", "Bottom",   "BottomRight", "Left",       "Center",  "Right",    "TopLeft",
                      "Top",        "TopRight", "Fill",        "FillBottom", "FillTop", "FillLeft", "FillRight"};
}

/// Lengths at the four sides of a rectangle; in content [left, top, right, bottom].
struct Insets {
    Insets() = default;
    explicit Insets(const Vec4& sides) : low(sides.x, sides.w), high(sides.z, sides.y) {}

    Vec2 Total() const { return low + high; }
    Rect Shrink(const Rect& rect) const { return Rect::FromMinMax(rect.Min() + low, rect.Max() - high); }

    Vec2 low;   // left and bottom
    Vec2 high;  // right and top
};

/// Places an object of the interface within its parent's rectangle, in canvas units with y up. The object's
/// transform adds only rotation and scale, about the pivot. An object without one fills its parent.
class RectTransform : public Component {
public:
    static void Describe(Fields<RectTransform>& fields);

    /// Fractions of the parent's rectangle.
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(const Vec2& min, const Vec2& max);

    /// A fraction of the own rectangle.
    Vec2 Pivot() const { return _pivot; }

    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const { return _position; }
    void SetAnchoredPosition(const Vec2& position) { _position = position; }

    /// How much larger the rectangle is than the span of its anchors.
    Vec2 SizeDelta() const { return _size; }
    void SetSizeDelta(const Vec2& size) { _size = size; }

    /// The rectangle's actual size.
    Vec2 Size() const;

    /// Where the rectangle lies in the coordinates of `parent`.
    Rect Within(const Rect& parent) const;

    /// For layouts: takes exactly this place, measured from the parent's top left corner rightward and downward.
    void PlaceFromTopLeft(const Vec2& offset, const Vec2& size);

private:
    void OnValidate() override;

    std::optional<Anchor> _anchor;
    std::optional<Vec2> _pivotOverride;
    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _position;
    Vec2 _size;
    Vec4 _margin;  // taken off the rectangle: left, top, right, bottom
};

}  // namespace engine
