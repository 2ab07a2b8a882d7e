#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/backend/ArtWorkers.h"
#include "engine/render/backend/GlyphCache.h"
#include "engine/render/backend/Texture.h"

namespace engine {

class GlDevice;
class Sprite;

/// Gives every sprite a place in a texture, and fills those places from worker threads. All sprites and letters share
/// one texture, except the few big pictures: each of those has its own, and only while it is being shown.
class Atlas {
public:
    /// Only plans the places; nothing is rasterised until it is asked for.
    explicit Atlas(const std::vector<const Sprite*>& sprites);

    /// Where the sprite will be once `Complete` has run.
    TextureRegion Find(const Sprite& sprite);
    TextureRegion White() const { return _white; }
    GlyphCache& Glyphs() { return _glyphs; }

    /// Starts on everything that was not asked for yet, so that no first use has to wait.
    void Preload();
    /// Once a frame: waits for the sprites that the frame uses, though not for long, and takes in whatever else is
    /// ready.
    void Complete(GlDevice& device);

private:
    struct Slot {
        const Sprite* sprite = nullptr;
        std::optional<glm::ivec2> corner;  // in the shared texture; unset for a big picture
        bool queued = false;
        bool rasterized = false;
        bool overdue = false;  // frames no longer wait for it

        // Only for a big picture.
        std::optional<Cell> cell;
        std::shared_ptr<Texture> ownTexture;
        int idleFrames = 0;
    };

    static std::vector<Slot> Plan(const std::vector<const Sprite*>& sprites);
    static glm::ivec2 SharedSize(const std::vector<Slot>& slots);

    void Queue(size_t index);
    void TakeIn(ArtWorkers::Result result);
    void RetireIdlePictures();

    std::vector<Slot> _slots;
    std::unordered_map<const Sprite*, size_t> _slotOf;
    std::shared_ptr<Texture> _shared;
    GlyphCache _glyphs;
    TextureRegion _white;
    std::vector<size_t> _awaited;
    ArtWorkers _workers;
};

}  // namespace engine
