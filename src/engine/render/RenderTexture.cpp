/*
 * Keeps the pixels in a bitmap and writes them to the texture when Region is next called, so
 * several SetPixels calls between two draws cost one write.
 */
#include "engine/render/RenderTexture.h"

#include <cstring>
#include <stdexcept>

namespace engine {

RenderTexture::RenderTexture(int width, int height)
    : _picture(width, height, {0, 0, 0, 255}), _texture(std::make_shared<Texture>(Cell::SizeFor({width, height}))) {}

void RenderTexture::SetPixels(std::span<const std::uint8_t> rgba) {
    if (rgba.size() != _picture.Pixels().size_bytes())
        throw std::invalid_argument("The pixels do not fit the render texture");
    std::memcpy(_picture.Pixels().data(), rgba.data(), rgba.size());
    _changed = true;
    _texture->Invalidate();
}

TextureRegion RenderTexture::Region() const {
    // The flag starts out true, so the first call writes the black picture.
    if (std::exchange(_changed, false)) _texture->Write({0, 0}, Cell(_picture, false));
    return TextureRegion::OfCell(*_texture, {0, 0}, {Width(), Height()});
}

}  // namespace engine
