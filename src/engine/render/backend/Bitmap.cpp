/*
 * Holds a picture in an SDL surface and does the pixel work on it in memory, from rasterising SVG
 * to saving PNG. Every surface passes through the private constructor, which ensures RGBA bytes
 * and rows without padding, so that pixels can be indexed as y * width + x. Adopt multiplies the
 * colours by alpha once, and the averaging in Halved depends on that.
 */
#include "engine/render/backend/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

Pixel Premultiplied(Pixel pixel) {
    // Adding 127 rounds to the nearest value: 201 at alpha 128 gives (25728 + 127) / 255 = 101,
    // where plain division gives 100.
    const auto scale = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
    return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

}  // namespace

void Bitmap::SurfaceDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

// The member owns the surface before any check, so it is freed if the constructor throws.
Bitmap::Bitmap(SDL_Surface* surface) : _surface(surface) {
    if (_surface && (surface->format->format != SDL_PIXELFORMAT_RGBA32 || surface->pitch != surface->w * 4)) {
        // The copy is made before reset frees the old surface. A failed conversion leaves null,
        // which the next check turns into an exception.
        _surface.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!_surface) throw std::runtime_error(SDL_GetError());
    _width = _surface->w;
    _height = _surface->h;
    _pixels = {static_cast<Pixel*>(_surface->pixels), static_cast<std::size_t>(_width) * _height};
}

Bitmap::Bitmap(int width, int height, Pixel fill)
    : Bitmap(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)) {
    // SDL hands out new surfaces zeroed, so a transparent fill needs no work.
    if (fill != Pixel()) std::ranges::fill(_pixels, fill);
}

Bitmap Bitmap::Adopt(SDL_Surface* surface) {
    Bitmap bitmap(surface);
    std::ranges::transform(bitmap._pixels, bitmap._pixels.begin(), Premultiplied);
    return bitmap;
}

Bitmap Bitmap::FromSvg(std::string_view svg, int width, int height) {
    // The stream reads the caller's text in place, so the text must outlive it.
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!source) throw std::runtime_error(SDL_GetError());
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, width, height);
    // The loader leaves the source open. It is closed before Adopt, which throws on a null surface
    // and would leak it.
    SDL_RWclose(source);
    Bitmap bitmap = Adopt(surface);
    // The loader keeps the aspect ratio, so its rounding may differ from ours by a pixel.
    if (bitmap._width != width || bitmap._height != height) return bitmap.Extended(0, 0, width, height, false);
    return bitmap;
}

Bitmap Bitmap::Cropped(int left, int top, int width, int height) const {
    Bitmap result(width, height);
    // The loops cover only the overlap, and the rest keeps its zeros. On a wide picture, left -2
    // and width 5 copy columns 0 to 2 into columns 2 to 4.
    for (int y = std::max(top, 0); y < std::min(top + height, _height); ++y) {
        for (int x = std::max(left, 0); x < std::min(left + width, _width); ++x)
            result.At(x - left, y - top) = At(x, y);
    }
    return result;
}

Bitmap Bitmap::Extended(int margin, int top, int width, int height, bool wrap) const {
    const auto source = [&](int position, int size) {
        // The % operator keeps the sign, hence the second one: for size 10, position -1 gives (-1
        // + 10) % 10 = 9. Without wrap it is clamped to 0.
        return wrap ? (position % size + size) % size : std::clamp(position, 0, size - 1);
    };
    Bitmap result(width, height);
    // The columns that can be copied in one go. The margin must not exceed the width, or the count
    // turns negative.
    const int inside = std::min(_width, width - margin);
    for (int y = 0; y < height; ++y) {
        const Pixel* from = &At(0, source(top + y, _height));
        Pixel* to = &result.At(0, y);
        for (int x = 0; x < margin; ++x) to[x] = from[source(x - margin, _width)];
        std::copy_n(from, inside, to + margin);
        for (int x = margin + inside; x < width; ++x) to[x] = from[source(x - margin, _width)];
    }
    return result;
}

Bitmap Bitmap::Halved() const {
    // An odd last row or column is dropped: 5 by 3 becomes 2 by 1.
    Bitmap result(_width / 2, _height / 2);
    for (int y = 0; y < result._height; ++y) {
        const Pixel* upper = &At(0, 2 * y);
        const Pixel* lower = &At(0, 2 * y + 1);
        Pixel* to = &result.At(0, y);
        for (int x = 0; x < result._width; ++x, upper += 2, lower += 2) {
            // Since colours are premultiplied, a transparent pixel adds nothing to the mean. The +
            // 2 rounds halves up: a sum of 2 gives 1.
            const auto mean = [&](std::uint8_t Pixel::* channel) {
                const int sum = upper[0].*channel + upper[1].*channel + lower[0].*channel + lower[1].*channel;
                return static_cast<std::uint8_t>((sum + 2) / 4);
            };
            to[x] = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return result;
}

void Bitmap::FlipVertically() {
    // Swaps rows from the outside in; with an odd height the middle row stays.
    for (int y = 0; y < _height / 2; ++y) std::swap_ranges(&At(0, y), &At(0, y) + _width, &At(0, _height - 1 - y));
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    if (IMG_SavePNG(_surface.get(), file.c_str()) != 0) {
        throw std::runtime_error("Cannot write " + file.string() + ": " + SDL_GetError());
    }
}

}  // namespace engine
