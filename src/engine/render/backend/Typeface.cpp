#include "engine/render/backend/Typeface.h"

#include <SDL_ttf.h>
#include <fmt/core.h>

#include <stdexcept>
#include <vector>

namespace engine {
namespace {

constexpr const char* kFontFile = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
constexpr int kMeasuringSize = 256;

TTF_Font* OpenGameFont() {
    TTF_Font* font = TTF_OpenFont(kFontFile, kMeasuringSize);
    if (!font) throw std::runtime_error(fmt::format("Cannot open the font {}: {}", kFontFile, TTF_GetError()));
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    return font;
}

/// Cuts a rendered line down to its ink. `pen` is where the baseline starts in it, from the top left.
Typeface::Glyph TrimToInk(const Bitmap& line, glm::ivec2 pen) {
    glm::ivec2 low(line.Width(), line.Height());
    glm::ivec2 high(-1);
    for (int y = 0; y < line.Height(); ++y) {
        for (int x = 0; x < line.Width(); ++x) {
            if (line.At(x, y).a == 0) continue;
            low = glm::min(low, {x, y});
            high = glm::max(high, {x, y});
        }
    }
    if (high.x < 0) return {};
    constexpr int kRim = 1;
    low -= kRim;
    high += kRim + 1;
    return {line.Cropped(low.x, low.y, high.x - low.x, high.y - low.y), {low.x - pen.x, pen.y - high.y}};
}

}  // namespace

Typeface& Typeface::Get() {
    static Typeface typeface;
    return typeface;
}

Typeface::Typeface() {
    if (TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
    _measuring = OpenGameFont();
    _drawing = OpenGameFont();
    int top = 0;
    TTF_GlyphMetrics32(_measuring, U'H', nullptr, nullptr, nullptr, &top, nullptr);
    _capitalHeight = static_cast<float>(top) / kMeasuringSize;
}

Typeface::~Typeface() {
    TTF_CloseFont(_drawing);
    TTF_CloseFont(_measuring);
    TTF_Quit();
}

float Typeface::Advance(char32_t letter, char32_t next) {
    const auto [entry, isNew] = _advances.try_emplace(static_cast<std::uint64_t>(letter) << 32 | next);
    if (isNew) {
        // Only whole strings are kerned by the library. Pairs that it would join into a ligature are measured apart.
        if (letter == U'f') next = 0;
        entry->second =
            static_cast<float>(MeasureBetweenBars(letter, next) - MeasureBetweenBars(0, next)) / kMeasuringSize;
    }
    return entry->second;
}

/// The bars keep overhanging ink out of the measure.
int Typeface::MeasureBetweenBars(char32_t first, char32_t second) {
    std::vector<Uint16> text;
    for (const char32_t letter : {U'|', first, second, U'|'}) {
        if (letter != 0) text.push_back(letter <= 0xFFFF ? static_cast<Uint16>(letter) : Uint16{'?'});
    }
    text.push_back(0);
    int width = 0;
    TTF_SizeUNICODE(_measuring, text.data(), &width, nullptr);
    return width;
}

Typeface::Glyph Typeface::Rasterize(char32_t letter, int size, int outline) {
    TTF_SetFontOutline(_drawing, 0);
    TTF_SetFontSize(_drawing, size);
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(_drawing, letter, &left, nullptr, nullptr, &top, nullptr);
    // The library moves the pen just far enough to keep all ink inside the picture.
    const glm::ivec2 pen(std::max(-left, 0) + outline, std::max(TTF_FontAscent(_drawing), top) + outline);

    TTF_SetFontOutline(_drawing, outline);
    SDL_Surface* line = TTF_RenderGlyph32_Blended(_drawing, letter, SDL_Color{255, 255, 255, 255});
    return line ? TrimToInk(Bitmap::Adopt(line), pen) : Glyph{};
}

}  // namespace engine
