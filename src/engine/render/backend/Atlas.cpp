/*
 * Gives sprites and letters their places in textures and fills the sprites' places with what the
 * worker threads draw. The constructor plans one slot for each sprite, and the slot's index
 * doubles as the job's ticket. Find hands out a region at once and notes in _awaited a sprite
 * whose pixels are not there yet; Complete then queues those, waits for them, writes the results
 * and uploads the shared texture. Big pictures have no corner in that texture: their cell stays in
 * memory, while their own texture comes and goes with use.
 */
#include "engine/render/backend/Atlas.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/backend/GlDevice.h"

namespace engine {
namespace {

constexpr int kAtlasWidth = 4096;
/// The shared texture starts with a strip for letters, at whose right end lies a patch of plain white.
constexpr int kGlyphStripHeight = 416;
constexpr int kWhiteCellSize = 2 * Cell::kMargin + Cell::kAlignment;
constexpr int kMostSharedPixels = 250'000;
constexpr int kMostSharedSide = 1024;
constexpr int kIdleFramesBeforeRetiring = 1;
/// The checks at start keep every picture far quicker to draw than this; it guards against what they may miss.
constexpr std::chrono::seconds kLongestWaitForArt(10);

bool IsBigPicture(glm::ivec2 size) {
    // Either limit suffices: 600 by 500 is big at 300,000 pixels though both sides are short,
    // while 1024 by 200 is shared.
    return std::max(size.x, size.y) > kMostSharedSide || size.x * size.y > kMostSharedPixels;
}

}  // namespace

// The members are initialised in the order of their declaration: the shared texture's size needs
// the finished slots, and the glyph cache needs that texture.
Atlas::Atlas(const std::vector<const Sprite*>& sprites)
    : _slots(Plan(sprites)),
      _shared(std::make_shared<Texture>(SharedSize(_slots))),
      _glyphs(*_shared, {kAtlasWidth - kWhiteCellSize, kGlyphStripHeight}) {
    // Filled only now, because Plan sorts the slots and so changes their indices.
    for (size_t index = 0; index < _slots.size(); ++index) _slotOf[_slots[index].sprite] = index;

    const glm::ivec2 corner(kAtlasWidth - kWhiteCellSize, 0);
    const glm::ivec2 size(kWhiteCellSize - 2 * Cell::kMargin);
    _shared->Write(corner, Cell(Bitmap(size.x, size.y, {255, 255, 255, 255}), false));
    _white = {_shared.get(), TextureRegion::OfCell(*_shared, corner, size).At(Vec2(0.5f)), Vec2()};
}

TextureRegion Atlas::Find(const Sprite& sprite) {
    const size_t index = _slotOf.at(&sprite);
    Slot& slot = _slots[index];
    // Lists a sprite once however often it is drawn. An overdue one is not listed again, so it
    // holds up a single frame at most.
    if (!slot.rasterized && !slot.overdue && std::ranges::find(_awaited, index) == _awaited.end()) {
        _awaited.push_back(index);
    }
    if (slot.corner) return TextureRegion::OfCell(*_shared, *slot.corner, sprite.RasterSize());

    slot.idleFrames = 0;
    if (!slot.ownTexture) {
        slot.ownTexture = std::make_shared<Texture>(Cell::SizeFor(sprite.RasterSize()));
        // A picture rasterised earlier gets its pixels back at once; otherwise TakeIn writes them
        // when they arrive.
        if (slot.cell) slot.ownTexture->Write({0, 0}, *slot.cell);
    }
    return TextureRegion::OfCell(*slot.ownTexture, {0, 0}, sprite.RasterSize());
}

void Atlas::Preload() {
    // Smallest first: most sprites are then ready within moments.
    for (size_t index = _slots.size(); index-- > 0;) Queue(index);
}

void Atlas::Complete(GlDevice& device) {
    for (const size_t index : _awaited) {
        // After Preload the job may already wait far back in the queue. Queue then does nothing,
        // and Hurry brings the job forward.
        Queue(index);
        _workers.Hurry(index);
    }
    const auto giveUp = std::chrono::steady_clock::now() + kLongestWaitForArt;
    do {
        // With nothing awaited the time lies in the past, so finished work is taken in without
        // waiting.
        const auto until = _awaited.empty() ? std::chrono::steady_clock::time_point() : giveUp;
        for (ArtWorkers::Result& result : _workers.Collect(until)) TakeIn(std::move(result));
        // Uploading on each pass uses the time in which the workers draw the rest.
        device.Upload(*_shared);
    } while (!_awaited.empty() && std::chrono::steady_clock::now() < giveUp);
    for (const size_t index : std::exchange(_awaited, {})) {
        _slots[index].overdue = true;
        Log::Error("{} is not drawn after {} s; frames show it once it is", _slots[index].sprite->File().string(),
                   kLongestWaitForArt.count());
    }
    RetireIdlePictures();
}

std::vector<Atlas::Slot> Atlas::Plan(const std::vector<const Sprite*>& sprites) {
    std::vector<Slot> slots(sprites.size());
    for (size_t index = 0; index < slots.size(); ++index) slots[index].sprite = sprites[index];
    // Tallest first puts sprites of like height on the same shelf, which wastes little space.
    // Preload relies on this order too.
    std::ranges::sort(slots, std::greater(), [](const Slot& slot) { return slot.sprite->RasterSize().y; });

    ShelfPacker packer({kAtlasWidth, std::numeric_limits<int>::max()});
    // Takes the first rows for the letters and the white patch before a sprite can get them.
    packer.Place({kAtlasWidth, kGlyphStripHeight});
    for (Slot& slot : slots) {
        const glm::ivec2 size = slot.sprite->RasterSize();
        if (!IsBigPicture(size)) slot.corner = packer.Place(Cell::SizeFor(size));
    }
    return slots;
}

glm::ivec2 Atlas::SharedSize(const std::vector<Slot>& slots) {
    int height = kGlyphStripHeight;
    for (const Slot& slot : slots) {
        if (slot.corner) height = std::max(height, slot.corner->y + Cell::SizeFor(slot.sprite->RasterSize()).y);
    }
    return {kAtlasWidth, height};
}

void Atlas::Queue(size_t index) {
    Slot& slot = _slots[index];
    // A slot is queued once in its life, so a picture that failed is not tried again.
    if (std::exchange(slot.queued, true)) return;
    _workers.Add({index, slot.sprite->Svg(), slot.sprite->RasterSize(), slot.sprite->Repeats()});
}

void Atlas::TakeIn(ArtWorkers::Result result) {
    Slot& slot = _slots[result.ticket];
    // Set on failure too, or Find would list the sprite again and each frame using it would wait
    // in vain.
    slot.rasterized = true;
    std::erase(_awaited, result.ticket);
    if (!result.cell) {
        Log::Error("Cannot draw {}: {}", slot.sprite->File().string(), result.error);
    } else if (slot.corner) {
        _shared->Write(*slot.corner, std::move(*result.cell));
    } else {
        // Kept after the write, so that a retired texture can be refilled without rasterising
        // again.
        slot.cell = std::move(result.cell);
        if (slot.ownTexture) slot.ownTexture->Write({0, 0}, *slot.cell);
    }
}

void Atlas::RetireIdlePictures() {
    for (Slot& slot : _slots) {
        // Find resets the count to 0. A picture used in this frame reaches 1 and stays; if the
        // next frame leaves it out, it reaches 2 and loses its texture.
        if (slot.ownTexture && ++slot.idleFrames > kIdleFramesBeforeRetiring) slot.ownTexture.reset();
    }
}

}  // namespace engine
