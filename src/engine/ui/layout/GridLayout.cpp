/*
 * Settles the number of columns from the constraint or the width, aligns the block of cells as a
 * whole, and then fills it row by row with children at the cell size.
 */
#include "engine/ui/layout/GridLayout.h"

#include "engine/content/Fields.h"

namespace engine {

void GridLayout::Describe(Fields<GridLayout>& fields) {
    fields.Base<LayoutGroup>();
    fields.Setting("cellSize", &GridLayout::_cellSize, Range::AtLeast(0));
    fields.Setting("spacing", &GridLayout::_spacing);
    fields.Setting("constraint", &GridLayout::_constraint);
    fields.Setting("constraintCount", &GridLayout::_constraintCount, Range::AtLeast(0));
}

float GridLayout::CellLengthFor(int axis, int count, const Vec2& size) const {
    if (count < 1) return _cellSize[axis];
    const float gaps = _spacing[axis] * static_cast<float>(count - 1);
    // Three cells in a width of 320, with 10 of padding in total and a spacing of 5, are (320 - 10
    // - 10) / 3 = 100 wide.
    return (size[axis] - Padding().Total()[axis] - gaps) / static_cast<float>(count);
}

void GridLayout::Arrange(const Vec2& size) {
    // At least one column keeps the divisions below valid. No more columns than children lets a
    // short single row be aligned by its real width.
    const int columns = std::clamp(ColumnCount(size.x), 1, std::max(ChildCount(), 1));
    const Vec2 pitch = _cellSize + _spacing;
    const Vec2 corner = CornerOf(pitch * Vec2(columns, LinesNeeded(columns)) - _spacing, size);
    int index = 0;
    ForEachChild([&](RectTransform& child) {
        const glm::ivec2 cell(index % columns, index / columns);
        child.PlaceFromTopLeft(corner + pitch * Vec2(cell), _cellSize);
        ++index;
    });
}

int GridLayout::ColumnCount(float width) const {
    if (_constraint == GridConstraint::FixedColumnCount) return _constraintCount;
    // Seven children in 3 rows need (7 + 2) / 3 = 3 columns.
    if (_constraint == GridConstraint::FixedRowCount) return LinesNeeded(_constraintCount);
    constexpr float kRounding = 0.01f;
    // There is one gap fewer than cells, hence the extra spacing. Cells of 100 with a spacing of
    // 10 in a bare width of 320 give 330.01 / 110, so 3 columns.
    const float room = width - Padding().Total().x + _spacing.x + kRounding;
    return static_cast<int>(room / std::max(_cellSize.x + _spacing.x, 1.0f));
}

}  // namespace engine
