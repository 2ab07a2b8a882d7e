/*
 * Records a frame as a draw list, then draws that list through a device made on first use.
 */
#include "engine/render/Graphics.h"

#include "engine/render/Painter.h"

namespace engine {

void Graphics::Record(glm::ivec2 screenSize, const std::function<void(Painter&)>& paint) {
    const auto record = [&] {
        _list.Begin(screenSize);
        Painter painter(_list, _atlas);
        paint(painter);
    };
    record();
    // Clearing discards glyphs that the list refers to, so the frame is painted afresh.
    if (_atlas.Glyphs().ClearIfOverflowed()) record();
}

bool Graphics::Submit() {
    if (!_device) _device = std::make_unique<GlDevice>();
    _atlas.Complete(*_device);
    return _device->Draw(_list);
}

}  // namespace engine
