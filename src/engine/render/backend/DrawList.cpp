/*
 * Records a frame as vertices, indices and batches, and notes a box and a hash per polygon in the
 * footprint, by which frames are compared. Begin resets all of it and opens the clip to the whole
 * screen, so it has to come before a frame's polygons.
 */
#include "engine/render/backend/DrawList.h"

#include <string_view>

namespace engine {

void DrawList::Begin(glm::ivec2 screenSize) {
    _footprint.screenSize = screenSize;
    _footprint.polygons.clear();
    _clip = {0, 0, screenSize.x, screenSize.y};
    _vertices.clear();
    _indices.clear();
    _batches.clear();
}

void DrawList::AddPolygon(Texture& texture, std::span<const Vertex> corners) {
    const glm::ivec4 box = corners.size() >= 3 ? BoxAround(corners) : glm::ivec4();
    if (!HasArea(box)) return;
    const std::string_view bytes(reinterpret_cast<const char*>(corners.data()), corners.size_bytes());
    // The identity is part of the hash, so a polygon with unchanged corners still counts as
    // changed once its texture is invalidated.
    _footprint.polygons.push_back({box, std::hash<std::string_view>()(bytes) + texture.Identity()});

    if (_batches.empty() || _batches.back().texture.get() != &texture || _batches.back().clip != _clip) {
        _batches.push_back({texture.shared_from_this(), _clip, _indices.size(), 0});
    }
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), corners.begin(), corners.end());
    // A fan around the first corner: five corners give (0,1,2), (0,2,3) and (0,3,4), offset by
    // `first`.
    for (std::uint32_t corner = 2; corner < corners.size(); ++corner) {
        _indices.insert(_indices.end(), {first, first + corner - 1, first + corner});
    }
    _batches.back().indexCount = _indices.size() - _batches.back().firstIndex;
}

glm::ivec4 DrawList::BoxAround(std::span<const Vertex> corners) const {
    Vec2 low = corners[0].position;
    Vec2 high = low;
    for (const Vertex& corner : corners) {
        low = glm::min(low, corner.position);
        high = glm::max(high, corner.position);
    }
    const Vec2 screen = ScreenSize();
    if (!IsFinite(low) || !IsFinite(high)) return {};
    // Rounds outwards to whole pixels, so 10.2 to 20.1 becomes 10 to 21.
    return Overlap(_clip, {glm::floor(glm::clamp(low, Vec2(), screen)), glm::ceil(glm::clamp(high, Vec2(), screen))});
}

}  // namespace engine
