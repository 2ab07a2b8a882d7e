#pragma once

#include <array>
#include <optional>

#include "engine/base/Math.h"
#include "engine/render/backend/Bitmap.h"

namespace engine {

/// A picture prepared to share a texture with others: it has a margin and its own mip levels, so that neighbours
/// never bleed into it however far the view zooms out.
struct Cell {
    static constexpr int kLevels = 4;
    static constexpr int kAlignment = 1 << (kLevels - 1);  // one texel of the smallest level
    static constexpr int kMargin = kAlignment;

    Cell() = default;
    Cell(const Bitmap& picture, bool wrap);

    /// The room that a picture of this size takes.
    static glm::ivec2 SizeFor(glm::ivec2 pictureSize);

    std::array<Bitmap, kLevels> levels;
};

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
