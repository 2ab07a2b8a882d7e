#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/backend/Bitmap.h"

namespace engine {

/// A picture prepared for a texture that it may share with others: it has a margin and its own mip levels, so that
/// neighbours never bleed into it however far the view zooms out. It is kept as runs of equal pixels, which shrinks
/// flat art to a small fraction, and in strips, so that a large picture is never unpacked all at once.
class Cell {
public:
    static constexpr int kLevels = 4;
    static constexpr int kAlignment = 1 << (kLevels - 1);  // one texel of the smallest level
    static constexpr int kMargin = kAlignment;

    /// Some rows of one mip level.
    class Strip {
    public:
        Strip(int level, int top, const Bitmap& rows);

        int Level() const { return _level; }
        /// In texels of its level.
        int Top() const { return _top; }
        Bitmap Unpack() const;

    private:
        struct Run {
            Pixel pixel;
            std::uint32_t length = 0;
        };

        int _level;
        int _top;
        glm::ivec2 _size;
        std::vector<Run> _runs;
    };

    /// With `wrap` the margin repeats the picture; otherwise it is clear around a cut-out shape, and continues the
    /// edges of any other picture.
    Cell(const Bitmap& picture, bool wrap);

    /// The room that a picture of this size takes.
    static glm::ivec2 SizeFor(glm::ivec2 pictureSize);

    const std::vector<Strip>& Strips() const { return _strips; }

private:
    std::vector<Strip> _strips;
};

}  // namespace engine
