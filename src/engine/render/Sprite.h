#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/content/Asset.h"

namespace engine {

class Library;

/// One entry of a folder's sprites.json. Lengths are SVG pixels from the top left.
struct SpriteSettings {
    static void Describe(Fields<SpriteSettings>& fields);

    std::optional<Vec2> pivot;  // the centre unless set
    Vec4 border;                // left, top, right, bottom: what slicing leaves unstretched
    float pixelsPerUnit = 100.0f;
    float resolution = 2.0f;  // texels for each SVG pixel
    bool repeat = false;      // the picture continues from one edge at the other
};

/// An SVG picture. It knows its measures and the text that was checked at start; the pixels are made from that text
/// when something first draws it.
class Sprite : public Asset {
public:
    static constexpr std::string_view kFolder = "art/";

    /// Adds every SVG file at and below `folder`.
    static void LoadFolder(const std::filesystem::path& folder, Library& library);

    Sprite(std::filesystem::path file, std::shared_ptr<const std::string> svg, Vec2 pixelSize,
           const SpriteSettings& settings)
        : _file(std::move(file)), _svg(std::move(svg)), _pixelSize(pixelSize), _settings(settings) {}

    /// In SVG pixels, which are also canvas units.
    Vec2 PixelSize() const { return _pixelSize; }
    float PixelsPerUnit() const { return _settings.pixelsPerUnit; }
    /// In world units.
    Vec2 Size() const { return _pixelSize / _settings.pixelsPerUnit; }
    /// From (0, 0) at the bottom left to (1, 1) at the top right.
    Vec2 Pivot() const;
    /// Where it lies, in world units, with its pivot at the origin.
    Rect Area() const { return AreaAtSize(Size()); }
    Rect AreaAtSize(const Vec2& size) const { return Rect::FromMinMax(-Pivot() * size, (1.0f - Pivot()) * size); }

    /// The slicing border at the left and the bottom, in SVG pixels.
    Vec2 BorderLow() const { return {_settings.border.x, _settings.border.w}; }
    /// The slicing border at the right and the top, in SVG pixels.
    Vec2 BorderHigh() const { return {_settings.border.z, _settings.border.y}; }
    bool HasBorder() const { return _settings.border != Vec4(); }

    const std::filesystem::path& File() const { return _file; }
    const std::shared_ptr<const std::string>& Svg() const { return _svg; }
    glm::ivec2 RasterSize() const { return glm::max(glm::round(_pixelSize * _settings.resolution), 1.0f); }
    bool Repeats() const { return _settings.repeat; }

private:
    std::filesystem::path _file;
    std::shared_ptr<const std::string> _svg;
    Vec2 _pixelSize;
    SpriteSettings _settings;
};

}  // namespace engine
