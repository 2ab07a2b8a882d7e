#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>

struct SDL_Surface;

namespace engine {

/// Four bytes of colour, in memory order.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// A picture in memory: rows from the top, alpha premultiplied.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    /// Takes over and premultiplies a surface that an SDL library returned. Throws SDL's error when it is
    /// null.
    static Bitmap Adopt(SDL_Surface* surface);
    /// Rasterises an SVG picture, the whole text of its file, to exactly this size. Throws when it cannot be read. Safe
    /// on any thread.
    static Bitmap FromSvg(std::string_view svg, int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }
    Pixel& At(int x, int y) { return _pixels[static_cast<std::size_t>(y) * _width + x]; }
    const Pixel& At(int x, int y) const { return _pixels[static_cast<std::size_t>(y) * _width + x]; }
    std::span<Pixel> Pixels() { return _pixels; }
    std::span<const Pixel> Pixels() const { return _pixels; }

    /// The given part of the picture; what lies outside the picture is transparent.
    Bitmap Cropped(int left, int top, int width, int height) const;
    /// The rows from `top` on, starting `margin` to the left of the picture. What lies outside it repeats the picture
    /// (`wrap`) or its edges.
    Bitmap Extended(int margin, int top, int width, int height, bool wrap) const;
    /// Half the size, each pixel the mean of four.
    Bitmap Halved() const;
    void FlipVertically();

    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

private:
    struct SurfaceDeleter {
        void operator()(SDL_Surface* surface) const;
    };

    /// Converts the surface if its pixels are laid out differently. Throws SDL's error when it is null.
    explicit Bitmap(SDL_Surface* surface);

    int _width = 0;
    int _height = 0;
    std::span<Pixel> _pixels;
    std::unique_ptr<SDL_Surface, SurfaceDeleter> _surface;  // owns the pixels
};

}  // namespace engine
