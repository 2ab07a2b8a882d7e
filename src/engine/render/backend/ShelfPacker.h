#pragma once

#include <optional>

#include "engine/base/Math.h"

namespace engine {

/// Hands out room for cells in rows, from the top left of an area.
class ShelfPacker {
public:
    explicit ShelfPacker(glm::ivec2 area) : _area(area) {}

    /// The top left corner of the room, or nothing when the area is full.
    std::optional<glm::ivec2> Place(glm::ivec2 size);
    int UsedHeight() const { return _cursor.y + _shelfHeight; }

private:
    glm::ivec2 _area;
    glm::ivec2 _cursor{0};
    int _shelfHeight = 0;
};

}  // namespace engine
