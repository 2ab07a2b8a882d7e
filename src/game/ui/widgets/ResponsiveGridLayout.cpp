/*
 * Sets the grid's cell size from the rectangle's size and the two counts. The object needs both a
 * `GridLayout` and a `RectTransform`. The class resizes on validation and on start, so a later
 * change of size or counts needs another `Resize`.
 */
#include "game/ui/widgets/ResponsiveGridLayout.h"

#include "engine/content/Fields.h"
#include "engine/ui/layout/GridLayout.h"

namespace game {

void ResponsiveGridLayout::Describe(Fields<ResponsiveGridLayout>& fields) {
    fields.Setting("numberOfColumns", &ResponsiveGridLayout::numberOfColumns, Range{0, kMostLines});
    fields.Setting("numberOfRows", &ResponsiveGridLayout::numberOfRows, Range{0, kMostLines});
}

void ResponsiveGridLayout::Resize() const {
    auto& grid = RequireComponent<GridLayout>();
    const Vec2 size = RequireComponent<RectTransform>().Size();
    grid.SetCellSize({grid.CellLengthFor(0, numberOfColumns, size), grid.CellLengthFor(1, numberOfRows, size)});
}

}  // namespace game
