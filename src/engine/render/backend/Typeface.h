#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/base/Math.h"
#include "engine/render/backend/Bitmap.h"

struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier): the library's own name

namespace engine {

/// The game's one font. It measures in ems and needs no graphics context.
class Typeface {
public:
    struct Glyph {
        Bitmap picture;        // white, with a transparent rim; empty for a blank
        glm::ivec2 corner{0};  // its bottom left from the pen on the baseline, y up
    };

    /// Opens the font file on first use; throws when it is missing.
    static Typeface& Get();

    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    /// From the pen position of `letter` to that of `next` (0 at the end of a line), kerning included.
    float Advance(char32_t letter, char32_t next);
    float CapitalHeight() const { return _capitalHeight; }
    /// The letter at `size` pixels to the em, or, with an `outline` in pixels, the stroke along its edge.
    Glyph Rasterize(char32_t letter, int size, int outline);

private:
    Typeface();
    ~Typeface();

    int MeasureBetweenBars(char32_t first, char32_t second);

    _TTF_Font* _measuring = nullptr;  // stays at one size, so that its cache survives
    _TTF_Font* _drawing = nullptr;
    float _capitalHeight = 0.0f;
    std::unordered_map<std::uint64_t, float> _advances;
};

}  // namespace engine
