/*
 * Works out the cell size from the rectangle just before the base grid arranges its cells, so the
 * arrangement uses the new size.
 */
#include "game/ui/widgets/FlexibleGridLayoutGroup.h"

#include "engine/content/Fields.h"

namespace game {

void FlexibleGridLayoutGroup::Describe(Fields<FlexibleGridLayoutGroup>& fields) {
    fields.Base<GridLayout>();
    fields.Setting("offAxisScaling", &FlexibleGridLayoutGroup::_offAxisScaling);
    fields.Setting("offAxisCount", &FlexibleGridLayoutGroup::_offAxisCount, Range{0, kMostLines});
    fields.Setting("offAxisAspectRatio", &FlexibleGridLayoutGroup::_offAxisAspectRatio, Range::Above(0, 100));
}

void FlexibleGridLayoutGroup::Arrange(const Vec2& size) {
    UpdateCellSize(size);
    GridLayout::Arrange(size);
}

void FlexibleGridLayoutGroup::UpdateCellSize(const Vec2& size) {
    // With no fixed count there is nothing to divide the rectangle by, so the cell size stays as
    // it was.
    if (Constraint() == GridConstraint::Flexible || ConstraintCount() < 1) return;
    // Axis 0 is x and 1 is y. Fixed columns settle the width first and leave the height as the off
    // axis.
    const int axis = Constraint() == GridConstraint::FixedColumnCount ? 0 : 1;
    const int offAxis = 1 - axis;

    Vec2 cell;
    cell[axis] = CellLengthFor(axis, ConstraintCount(), size);
    if (_offAxisScaling == OffAxisCellSize::AspectRatio) {
        // A width of 50 and a ratio of 2 give a height of 100. With fixed rows the ratio turns the
        // height into the width.
        cell[offAxis] = cell[axis] * _offAxisAspectRatio;
    } else {
        const int lines = _offAxisScaling == OffAxisCellSize::Count ? _offAxisCount : LinesNeeded(ConstraintCount());
        cell[offAxis] = CellLengthFor(offAxis, lines, size);
    }
    SetCellSize(cell);
}

}  // namespace game
