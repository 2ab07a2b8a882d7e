#pragma once

#include <array>
#include <cstdint>

#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

enum class GridConstraint : uint8_t { Flexible, FixedColumnCount, FixedRowCount };

constexpr auto NamesOf(GridConstraint /*type*/) {
    return std::array{"Flexible", "FixedColumnCount", "FixedRowCount"};
}

/// Puts children into equal cells, row by row from the top left. A flexible grid has as many columns as fit.
class GridLayout : public LayoutGroup {
public:
    static void Describe(Fields<GridLayout>& fields);

    Vec2 CellSize() const { return _cellSize; }
    void SetCellSize(const Vec2& size) { _cellSize = size; }
    Vec2 Spacing() const { return _spacing; }
    GridConstraint Constraint() const { return _constraint; }
    int ConstraintCount() const { return _constraintCount; }

    /// The cell length along `axis` (0 for x, 1 for y) at which `count` cells just fill a rectangle of that size.
    /// For a count below 1 it is the present length.
    float CellLengthFor(int axis, int count, const Vec2& size) const;

    void Arrange(const Vec2& size) override;

protected:
    /// How many lines across the constrained ones the children take.
    int LinesNeeded(int perLine) const { return perLine > 0 ? (ChildCount() + perLine - 1) / perLine : 0; }

private:
    int ColumnCount(float width) const;

    Vec2 _cellSize{100.0f};
    Vec2 _spacing;
    GridConstraint _constraint = GridConstraint::Flexible;
    int _constraintCount = 2;
};

}  // namespace engine
