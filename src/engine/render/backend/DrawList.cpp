#include "engine/render/backend/DrawList.h"

namespace engine {

void DrawList::Begin(glm::ivec2 screenSize) {
    _screenSize = screenSize;
    _clip = {0, 0, screenSize.x, screenSize.y};
    _vertices.clear();
    _indices.clear();
    _batches.clear();
}

void DrawList::AddPolygon(Texture& texture, std::span<const Vertex> corners) {
    if (corners.size() < 3 || IsClippedAway(corners)) return;
    if (_batches.empty() || _batches.back().texture.get() != &texture || _batches.back().clip != _clip) {
        _batches.push_back({texture.shared_from_this(), _clip, _indices.size(), 0});
    }
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), corners.begin(), corners.end());
    for (std::uint32_t corner = 2; corner < corners.size(); ++corner) {
        _indices.insert(_indices.end(), {first, first + corner - 1, first + corner});
    }
    _batches.back().indexCount = _indices.size() - _batches.back().firstIndex;
}

bool DrawList::IsClippedAway(std::span<const Vertex> corners) const {
    Vec2 low = corners[0].position;
    Vec2 high = low;
    for (const Vertex& corner : corners) {
        low = glm::min(low, corner.position);
        high = glm::max(high, corner.position);
    }
    const glm::vec4 clip(_clip);
    const bool overlaps = high.x > clip.x && high.y > clip.y && low.x < clip.z && low.y < clip.w;
    return !overlaps || _clip.x >= _clip.z || _clip.y >= _clip.w;
}

}  // namespace engine
