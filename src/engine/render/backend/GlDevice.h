#pragma once

#include <memory>
#include <vector>

#include "engine/render/backend/Bitmap.h"
#include "engine/render/backend/DrawList.h"
#include "engine/render/backend/Texture.h"

namespace engine {

/// Plays draw lists on the current OpenGL ES 3 context, which must outlive it. The only class that calls OpenGL.
class GlDevice {
public:
    /// Throws when the shaders do not build.
    GlDevice();
    ~GlDevice();
    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;

    /// Sends what was written to the texture since the last time, and leaves it bound.
    void Upload(Texture& texture);
    /// Brings the device's own picture up to date where the frame differs from the last; false if it does nowhere.
    bool Draw(const DrawList& list);
    /// Copies the picture to the window's back buffer: all of it, or only where it was redrawn since the last copy.
    void CopyToBackBuffer(bool onlyChanges);
    /// Rasterises on the processor, where every pixel costs.
    bool IsSoftware() const { return _isSoftware; }
    /// What the last `Draw` drew.
    Bitmap ReadPixels() const;

private:
    struct DeviceTexture {
        std::weak_ptr<Texture> source;
        unsigned name = 0;
    };

    void ResizePicture(glm::ivec2 size) const;
    void Redraw(const DrawList& list, const glm::ivec4& area);
    void Bind(Texture& texture);
    void FreeAbandonedTextures();

    unsigned _program = 0;
    unsigned _vertexArray = 0;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
    unsigned _framebuffer = 0;
    unsigned _picture = 0;
    Footprint _drawn;
    std::vector<glm::ivec4> _uncopied;  // redrawn since the last copy to the back buffer
    glm::ivec2 _copiedSize{0};          // of the back buffer's picture
    bool _isSoftware = false;
    int _pixelSizeUniform = -1;
    std::vector<DeviceTexture> _textures;
};

}  // namespace engine
