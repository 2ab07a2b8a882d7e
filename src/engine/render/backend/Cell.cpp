#include "engine/render/backend/Cell.h"

#include <algorithm>

namespace engine {

Cell::Cell(const Bitmap& picture, bool wrap) {
    const glm::ivec2 size = SizeFor({picture.Width(), picture.Height()});
    levels[0] = picture.Extended(kMargin, size.x, size.y, wrap);
    for (int level = 1; level < kLevels; ++level) levels[level] = levels[level - 1].Halved();
}

glm::ivec2 Cell::SizeFor(glm::ivec2 pictureSize) {
    return (pictureSize + 2 * kMargin + kAlignment - 1) / kAlignment * kAlignment;
}

std::optional<glm::ivec2> ShelfPacker::Place(glm::ivec2 size) {
    if (_cursor.x + size.x > _area.x) {
        _cursor = {0, UsedHeight()};
        _shelfHeight = 0;
    }
    if (size.x > _area.x || _cursor.y + size.y > _area.y) return std::nullopt;
    const glm::ivec2 corner = _cursor;
    _cursor.x += size.x;
    _shelfHeight = std::max(_shelfHeight, size.y);
    return corner;
}

}  // namespace engine
