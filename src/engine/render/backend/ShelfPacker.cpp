/*
 * Fills a shelf from left to right and opens the next below its tallest cell.
 */
#include "engine/render/backend/ShelfPacker.h"

#include <algorithm>

namespace engine {

std::optional<glm::ivec2> ShelfPacker::Place(glm::ivec2 size) {
    if (_cursor.x + size.x > _area.x) {
        // UsedHeight still needs the old shelf's height, so that is reset afterwards.
        _cursor = {0, UsedHeight()};
        _shelfHeight = 0;
    }
    if (size.x > _area.x || _cursor.y + size.y > _area.y) return std::nullopt;
    glm::ivec2 corner = _cursor;
    _cursor.x += size.x;
    _shelfHeight = std::max(_shelfHeight, size.y);
    return corner;
}

}  // namespace engine
