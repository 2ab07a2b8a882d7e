#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/render/backend/ShelfPacker.h"
#include "engine/render/backend/Texture.h"

namespace engine {

/// Letters rasterised at the sizes in which they are shown. They live in a strip of the sprite atlas, so text and
/// pictures share draw calls.
class GlyphCache {
public:
    struct Entry {
        TextureRegion region;  // without a texture for a blank
        Vec2 corner{0.0f};     // bottom left from the pen, in ems
        Vec2 size{0.0f};       // ems
    };

    /// Takes the area of that size at the top left of `atlas`.
    GlyphCache(Texture& atlas, glm::ivec2 area) : _atlas(atlas), _area(area), _packer(area) {}

    /// The letter fit to be shown at `screenSize` pixels to the em; with an `outline` in ems, the stroke around it.
    const Entry& Find(char32_t letter, float screenSize, float outline);
    /// Empties the strip if a letter found no room; the frame must then be recorded again.
    bool ClearIfOverflowed();

private:
    Entry Add(char32_t letter, int size, int outline);

    Texture& _atlas;
    glm::ivec2 _area;
    ShelfPacker _packer;
    bool _overflowed = false;
    std::unordered_map<std::uint64_t, Entry> _entries;
};

}  // namespace engine
