#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/render/backend/Footprint.h"
#include "engine/render/backend/Texture.h"

namespace engine {

/// Everything that differs between two things drawn is in here, so only textures and clipping split a batch.
struct Vertex {
    Vec2 position;  // screen pixels, y up
    Vec2 uv;
    Pixel multiply;  // premultiplied; an alpha of 0 with some colour adds light
    Pixel add;       // added in proportion to the texture's alpha
};

/// The triangles of one frame, in drawing order, grouped into as few draw calls as that order allows.
class DrawList {
public:
    /// One draw call.
    struct Batch {
        std::shared_ptr<Texture> texture;
        glm::ivec4 clip;  // left, bottom, right, top in pixels
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };

    void Begin(glm::ivec2 screenSize);
    void SetClip(glm::ivec4 clip) { _clip = clip; }
    void SetClearColor(Color color) { _footprint.clearColor = color; }
    /// Adds a convex polygon, unless it lies wholly outside the clip rectangle.
    void AddPolygon(Texture& texture, std::span<const Vertex> corners);

    glm::ivec2 ScreenSize() const { return _footprint.screenSize; }
    const Footprint& GetFootprint() const { return _footprint; }
    std::span<const Vertex> Vertices() const { return _vertices; }
    std::span<const std::uint32_t> Indices() const { return _indices; }
    std::span<const Batch> Batches() const { return _batches; }

private:
    /// The pixels that the polygon may touch.
    glm::ivec4 BoxAround(std::span<const Vertex> corners) const;

    Footprint _footprint;
    glm::ivec4 _clip{0};
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Batch> _batches;
};

}  // namespace engine
