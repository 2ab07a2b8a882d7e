#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/backend/Cell.h"

namespace engine {

/// A texture as the recording side knows it: a size, and cells that wait to be sent. It needs no graphics context;
/// the device makes the real one when it first meets it, and frees that once this object is gone.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    struct Upload {
        glm::ivec2 corner;
        Cell cell;
    };

    explicit Texture(glm::ivec2 size) : _size(size) {}

    glm::ivec2 Size() const { return _size; }
    /// Replaces what waits for the same corner, so a texture that is rewritten but never drawn does not pile up.
    void Write(glm::ivec2 corner, Cell cell) {
        std::erase_if(_uploads, [&](const Upload& upload) { return upload.corner == corner; });
        _uploads.push_back({corner, std::move(cell)});
    }
    /// Differs between textures, and after `Invalidate`.
    std::uint64_t Identity() const { return _identity; }
    /// Says that parts which were drawn before now show something else.
    void Invalidate() { _identity = NextIdentity(); }
    std::vector<Upload> TakeUploads() { return std::exchange(_uploads, {}); }

private:
    static std::uint64_t NextIdentity() {
        static std::uint64_t last = 0;
        return ++last;
    }

    std::uint64_t _identity = NextIdentity();
    glm::ivec2 _size;
    std::vector<Upload> _uploads;
};

/// Where a picture lies in a texture.
struct TextureRegion {
    /// The picture inside the cell at `corner`.
    static TextureRegion OfCell(Texture& texture, glm::ivec2 corner, glm::ivec2 pictureSize) {
        const Vec2 texel = 1.0f / Vec2(texture.Size());
        const Vec2 topLeft = Vec2(corner + Cell::kMargin) * texel;
        const Vec2 size = Vec2(pictureSize) * texel;
        return {&texture, {topLeft.x, topLeft.y + size.y}, {size.x, -size.y}};
    }

    /// Texture coordinates of a point of the picture, given from (0, 0) at its bottom left to (1, 1) at its top right.
    Vec2 At(Vec2 fraction) const { return origin + fraction * span; }

    Texture* texture = nullptr;
    Vec2 origin{0.0f};
    Vec2 span{0.0f};
};

}  // namespace engine
