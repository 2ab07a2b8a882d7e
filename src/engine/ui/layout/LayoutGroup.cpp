/*
 * Holds the padding and alignment that layout groups share, and counts children by the same visit
 * that places them.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/content/Fields.h"

namespace engine {

void LayoutGroup::Describe(Fields<LayoutGroup>& fields) {
    fields.Setting("padding", &LayoutGroup::_padding);
    fields.Setting("alignment", &LayoutGroup::_alignment);
}

int LayoutGroup::ChildCount() const {
    int count = 0;
    ForEachChild([&](const RectTransform& /*child*/) { ++count; });
    return count;
}

Vec2 LayoutGroup::CornerOf(const Vec2& block, const Vec2& size) const {
    const Insets padding = Padding();
    const Vec2 spare = size - padding.Total() - block;
    // The result runs downwards but the alignment upwards, hence 1 - y: with 40 to spare in
    // height, an alignment of 1 adds 0 and one of 0 adds 40.
    return Vec2(padding.low.x, padding.high.y) + spare * Vec2(_alignment.x, 1.0f - _alignment.y);
}

}  // namespace engine
