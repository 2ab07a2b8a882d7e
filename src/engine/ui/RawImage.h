#pragma once

#include <memory>

#include "engine/render/Painter.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// Shows a picture that code makes, such as the frames of a video; nothing until it is given one.
class RawImage : public Graphic {
public:
    RawImage() : Graphic(true) {}

    const std::shared_ptr<const RenderTexture>& GetTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<const RenderTexture> texture) { _texture = std::move(texture); }

    void Draw(Painter& painter, const Rect& area, float opacity) const override {
        if (_texture) painter.DrawTexture(*_texture, area, Tint(opacity));
    }

private:
    std::shared_ptr<const RenderTexture> _texture;
};

}  // namespace engine
