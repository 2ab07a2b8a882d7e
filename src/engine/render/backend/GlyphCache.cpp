/*
 * Looks letters up by code, size and stroke, and rasterises each on first use. Find picks a size
 * step and builds the key; Add gets room from the packer and writes the cell to the atlas. A
 * letter without room is stored as a blank until ClearIfOverflowed empties the cache.
 */
#include "engine/render/backend/GlyphCache.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/backend/Typeface.h"

namespace engine {
namespace {

/// Few sizes, so that text that grows or shrinks finds its letters ready.
constexpr std::array kGlyphSizes{12, 15, 18, 22, 27, 33, 40, 48, 60, 76, 96, 124, 160};
/// Small letters are rasterised larger than shown, which keeps them sharp at any position between pixels.
constexpr float kGlyphOversampling = 1.35f;
constexpr float kLargestOversampledSize = 48.0f;

int GlyphSizeFor(float screenSize) {
    // At 20 pixels this wants 27, at 40 it stops at 48, and at 100 it stays at 100, for which the
    // 124 step is taken.
    const float wanted = std::max(screenSize, std::min(screenSize * kGlyphOversampling, kLargestOversampledSize));
    const auto fitting =
        std::ranges::find_if(kGlyphSizes, [&](int size) { return static_cast<float>(size) >= wanted; });
    return fitting == kGlyphSizes.end() ? kGlyphSizes.back() : *fitting;
}

}  // namespace

const GlyphCache::Entry& GlyphCache::Find(char32_t letter, float screenSize, float outline) {
    const int size = GlyphSizeFor(screenSize);
    // Any outline gets at least one pixel: 0.01 em at size 12 rounds to 0 and is raised to 1.
    const int stroke =
        outline > 0.0f ? std::clamp(static_cast<int>(std::lround(outline * static_cast<float>(size))), 1, size / 2) : 0;
    // Size and stroke each stay below 65536, so the three parts never overlap in the key.
    const std::uint64_t key = static_cast<std::uint64_t>(letter) << 32 | size << 16 | stroke;
    if (const auto known = _entries.find(key); known != _entries.end()) return known->second;
    return _entries[key] = Add(letter, size, stroke);
}

bool GlyphCache::ClearIfOverflowed() {
    if (!_overflowed) return false;
    _overflowed = false;
    // Other letters may land on the same corners, and the new identity makes polygons with equal
    // coordinates count as changed.
    _atlas.Invalidate();
    _entries.clear();
    _packer = ShelfPacker(_area);
    return true;
}

GlyphCache::Entry GlyphCache::Add(char32_t letter, int size, int outline) {
    const Typeface::Glyph glyph = Typeface::Get().Rasterize(letter, size, outline);
    const glm::ivec2 pixels(glyph.picture.Width(), glyph.picture.Height());
    if (pixels.x == 0) return {};
    const auto corner = _packer.Place(Cell::SizeFor(pixels));
    if (!corner) {
        _overflowed = true;
        return {};
    }
    _atlas.Write(*corner, Cell(glyph.picture, false));
    const auto em = static_cast<float>(size);
    // Divided by the rasterised size, so the measures hold at whatever size the letter is shown.
    return {TextureRegion::OfCell(_atlas, *corner, pixels), Vec2(glyph.corner) / em, Vec2(pixels) / em};
}

}  // namespace engine
