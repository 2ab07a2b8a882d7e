#include "engine/render/backend/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

using OwnedSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

OwnedSurface OwnSurface(SDL_Surface* surface) {
    if (!surface) throw std::runtime_error(SDL_GetError());
    return {surface, SDL_FreeSurface};
}

Pixel Premultiplied(Pixel pixel) {
    const auto scale = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
    return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

}  // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : _width(width), _height(height), _pixels(static_cast<std::size_t>(width) * height, fill) {}

Bitmap Bitmap::Adopt(SDL_Surface* surface) {
    OwnedSurface owned = OwnSurface(surface);
    if (owned->format->format != SDL_PIXELFORMAT_RGBA32) {
        owned = OwnSurface(SDL_ConvertSurfaceFormat(owned.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    Bitmap bitmap(owned->w, owned->h);
    for (int y = 0; y < owned->h; ++y) {
        const Pixel* row = static_cast<const Pixel*>(owned->pixels) + y * (owned->pitch / sizeof(Pixel));
        std::transform(row, row + owned->w, &bitmap.At(0, y), Premultiplied);
    }
    return bitmap;
}

Bitmap Bitmap::FromSvg(const std::filesystem::path& file, int width, int height) {
    SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb");
    if (!source) throw std::runtime_error(SDL_GetError());
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, width, height);
    SDL_RWclose(source);
    Bitmap bitmap = Adopt(surface);
    // The loader keeps the aspect ratio, so its rounding may differ from ours by a pixel.
    if (bitmap._width != width || bitmap._height != height) return bitmap.Extended(0, 0, width, height, false);
    return bitmap;
}

Bitmap Bitmap::Cropped(int left, int top, int width, int height) const {
    Bitmap result(width, height);
    for (int y = std::max(top, 0); y < std::min(top + height, _height); ++y) {
        for (int x = std::max(left, 0); x < std::min(left + width, _width); ++x)
            result.At(x - left, y - top) = At(x, y);
    }
    return result;
}

Bitmap Bitmap::Extended(int margin, int top, int width, int height, bool wrap) const {
    const auto source = [&](int position, int size) {
        return wrap ? (position % size + size) % size : std::clamp(position, 0, size - 1);
    };
    Bitmap result(width, height);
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
    Bitmap result(_width / 2, _height / 2);
    for (int y = 0; y < result._height; ++y) {
        const Pixel* upper = &At(0, 2 * y);
        const Pixel* lower = &At(0, 2 * y + 1);
        Pixel* to = &result.At(0, y);
        for (int x = 0; x < result._width; ++x, upper += 2, lower += 2) {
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
    for (int y = 0; y < _height / 2; ++y) std::swap_ranges(&At(0, y), &At(0, y) + _width, &At(0, _height - 1 - y));
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    const OwnedSurface surface = OwnSurface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Pixel*>(_pixels.data()), _width, _height, 32, _width * 4, SDL_PIXELFORMAT_RGBA32));
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error("Cannot write " + file.string() + ": " + SDL_GetError());
    }
}

}  // namespace engine
