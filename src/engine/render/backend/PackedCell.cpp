/*
 * Packs each mip level of a cell into runs of equal pixels, row after row, and expands them again
 * in the same order.
 */
#include "engine/render/backend/PackedCell.h"

#include <algorithm>

namespace engine {

PackedCell::PackedCell(const Cell& cell) : _size(cell.levels[0].Width(), cell.levels[0].Height()) {
    for (int level = 0; level < Cell::kLevels; ++level) {
        std::vector<Run>& runs = _levels[level];
        for (const Pixel& pixel : cell.levels[level].Pixels()) {
            if (runs.empty() || runs.back().pixel != pixel) runs.push_back({pixel, 0});
            ++runs.back().length;
        }
        runs.shrink_to_fit();
    }
}

Cell PackedCell::Unpack() const {
    Cell cell;
    for (int level = 0; level < Cell::kLevels; ++level) {
        // The runs hold no dimensions, so each level's are derived from level 0: 120 by 64 becomes
        // 30 by 16 at level 2.
        cell.levels[level] = Bitmap(_size.x >> level, _size.y >> level);
        auto target = cell.levels[level].Pixels().begin();
        for (const Run& run : _levels[level]) target = std::fill_n(target, run.length, run.pixel);
    }
    return cell;
}

}  // namespace engine
