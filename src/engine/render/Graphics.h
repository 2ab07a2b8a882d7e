#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/backend/Atlas.h"
#include "engine/render/backend/DrawList.h"
#include "engine/render/backend/GlDevice.h"

namespace engine {

class Painter;

/// Turns painted frames into pixels. Recording needs no graphics context; `Submit` needs a current one, which must
/// then outlive this object.
class Graphics {
public:
    explicit Graphics(const std::vector<const Sprite*>& sprites) : _atlas(sprites) {}

    /// Rasterises all art in the background. Without it, art is rasterised when a frame first shows it.
    void Preload() { _atlas.Preload(); }

    /// `paint` may be called twice.
    void Record(glm::ivec2 screenSize, const std::function<void(Painter&)>& paint);
    /// Of the recorded frame.
    int DrawCalls() const { return static_cast<int>(_list.Batches().size()); }

    /// Draws the recorded frame; false if it looks just like the one before.
    bool Submit();
    // These give the frame that was submitted last.
    void CopyToBackBuffer(bool onlyChanges) { _device->CopyToBackBuffer(onlyChanges); }
    bool IsSoftware() const { return _device && _device->IsSoftware(); }
    Bitmap ReadPixels() const { return _device->ReadPixels(); }

private:
    Atlas _atlas;
    DrawList _list;
    std::unique_ptr<GlDevice> _device;
};

}  // namespace engine
