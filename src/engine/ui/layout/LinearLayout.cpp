/*
 * Lines children up along one axis at their own sizes. Measure settles sizes from the innermost
 * groups outwards, because a fitted group's size counts in its parent's ContentSize; Arrange then
 * places children by those sizes.
 */
#include "engine/ui/layout/LinearLayout.h"

#include "engine/content/Fields.h"

namespace engine {

void LinearLayout::Describe(Fields<LinearLayout>& fields) {
    fields.Base<LayoutGroup>();
    fields.Setting("spacing", &LinearLayout::_spacing);
    fields.Setting("fitContent", &LinearLayout::_fitContent);
}

Vec2 LinearLayout::ContentSize() const {
    const int across = 1 - _axis;
    Vec2 size;
    float gap = 0.0f;
    ForEachChild([&](const RectTransform& child) {
        // The gap is 0 before the first child: three children of 50 with a spacing of 10 take 170.
        size[_axis] += gap + child.SizeDelta()[_axis];
        size[across] = std::max(size[across], child.SizeDelta()[across]);
        gap = _spacing;
    });
    return size + Padding().Total();
}

void LinearLayout::Measure() {
    ForEachChild([](const RectTransform& child) {
        if (auto* inner = child.GetComponent<LayoutGroup>()) inner->Measure();
    });
    if (_fitContent) RequireComponent<RectTransform>().SetSizeDelta(ContentSize());
}

void LinearLayout::Arrange(const Vec2& size) {
    // CornerOf takes the padding off itself, so it must not be counted in the block too.
    float along = CornerOf(ContentSize() - Padding().Total(), size)[_axis];
    ForEachChild([&](RectTransform& child) {
        // Across the axis each child is aligned on its own; along it the running position replaces
        // that result.
        Vec2 corner = CornerOf(child.SizeDelta(), size);
        corner[_axis] = along;
        child.PlaceFromTopLeft(corner, child.SizeDelta());
        along += child.SizeDelta()[_axis] + _spacing;
    });
}

}  // namespace engine
