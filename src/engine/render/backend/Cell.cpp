/*
 * Turns a picture into run-length packed strips, one set for each mip level. The constructor cuts
 * the picture and its margin into bands from the top, halves each band from level to level, and
 * packs every result as a Strip. Unpack later expands a single strip into a bitmap.
 */
#include "engine/render/backend/Cell.h"

#include <algorithm>

namespace engine {
namespace {

// A multiple of kAlignment, so that a full strip halves evenly down to the last level: 128 rows
// become 64, 32 and 16.
constexpr int kStripHeight = 16 * Cell::kAlignment;

/// Whether it is a shape on a clear ground, rather than a picture that fills its frame and may adjoin others.
bool IsCutOut(const Bitmap& picture) {
    const int right = picture.Width() - 1;
    const int bottom = picture.Height() - 1;
    return std::max({picture.At(0, 0).a, picture.At(right, 0).a, picture.At(0, bottom).a,
                     picture.At(right, bottom).a}) < 128;
}

}  // namespace

Cell::Cell(const Bitmap& picture, bool wrap) {
    const glm::ivec2 size = SizeFor({picture.Width(), picture.Height()});
    const bool clearMargin = !wrap && IsCutOut(picture);
    for (int top = 0; top < size.y; top += kStripHeight) {
        const int height = std::min(kStripHeight, size.y - top);
        Bitmap rows = clearMargin ? picture.Cropped(-kMargin, top - kMargin, size.x, height)
                                  : picture.Extended(kMargin, top - kMargin, size.x, height, wrap);
        for (int level = 0; level < kLevels; ++level) {
            if (level > 0) rows = rows.Halved();
            _strips.emplace_back(level, top >> level, rows);
        }
    }
}

glm::ivec2 Cell::SizeFor(glm::ivec2 pictureSize) {
    // Adds both margins and rounds up to the alignment: 100 becomes 116, and 123 / 8 * 8 gives
    // 120.
    return (pictureSize + 2 * kMargin + kAlignment - 1) / kAlignment * kAlignment;
}

Cell::Strip::Strip(int level, int top, const Bitmap& rows)
    : _level(level), _top(top), _size(rows.Width(), rows.Height()) {
    for (const Pixel& pixel : rows.Pixels()) {
        if (_runs.empty() || _runs.back().pixel != pixel) _runs.push_back({pixel, 0});
        ++_runs.back().length;
    }
    _runs.shrink_to_fit();
}

Bitmap Cell::Strip::Unpack() const {
    Bitmap rows(_size.x, _size.y);
    Pixel* target = rows.Pixels().data();
    // The lengths add up to width times height, so the last run ends exactly at the bitmap's end.
    for (const Run& run : _runs) target = std::fill_n(target, run.length, run.pixel);
    return rows;
}

}  // namespace engine
