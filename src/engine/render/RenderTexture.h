#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/render/backend/Bitmap.h"
#include "engine/render/backend/Texture.h"

namespace engine {

/// A picture whose pixels code sets, such as the frames of a video. Black at first. Needs no graphics context.
class RenderTexture {
public:
    RenderTexture(int width, int height);

    int Width() const { return _picture.Width(); }
    int Height() const { return _picture.Height(); }
    /// Four bytes (red, green, blue, alpha) for each pixel, rows from the top. Throws on any other amount.
    void SetPixels(std::span<const std::uint8_t> rgba);
    Pixel PixelAt(int x, int y) const { return _picture.At(x, y); }

    /// For the painter: where to find the current pixels.
    TextureRegion Region() const;

private:
    Bitmap _picture;
    std::shared_ptr<Texture> _texture;
    mutable bool _changed = true;
};

}  // namespace engine
