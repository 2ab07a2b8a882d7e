/*
 * Builds frames of numbered boxes, moves some of them, and checks which screen areas one frame
 * reports as changed since another. Boxes are minimum x, minimum y, maximum x, maximum y. A change
 * has to cover both the old and the new place of a polygon, as the old place must be drawn over
 * too.
 */
#include <gtest/gtest.h>

#include "engine/render/backend/Footprint.h"

namespace engine {
namespace {

Footprint Frame(std::vector<glm::ivec4> boxes) {
    Footprint frame{.screenSize = {800, 600}};
    // The place in the list goes in beside each box, so a moved polygon differs from its earlier
    // self in the box alone.
    for (std::size_t i = 0; i < boxes.size(); ++i) frame.polygons.push_back({boxes[i], i});
    return frame;
}

/// Moves the polygons at these places to the right by a few pixels.
Footprint Moved(const Footprint& frame, const std::vector<std::size_t>& which) {
    Footprint moved = frame;
    for (const std::size_t i : which) moved.polygons[i].box += glm::ivec4(4, 0, 4, 0);
    return moved;
}

// One box must hold the whole of it; parts spread over two boxes do not count.
bool Covers(const std::vector<glm::ivec4>& boxes, const glm::ivec4& box) {
    return std::ranges::any_of(boxes, [&](const glm::ivec4& b) { return Overlap(b, box) == box; });
}

TEST(FootprintTest, ChangesFarApartGetBoxesOfTheirOwnAndNearbyOnesShareOne) {
    const Footprint still = Frame({{10, 10, 60, 60}, {20, 20, 70, 70}, {700, 500, 760, 560}, {300, 10, 340, 50}});
    EXPECT_TRUE(still.ChangedSince(still).empty());

    const std::vector<glm::ivec4> apart = Moved(still, {0, 2}).ChangedSince(still);
    ASSERT_EQ(apart.size(), 2U);
    EXPECT_TRUE(Covers(apart, {10, 10, 64, 60}));
    EXPECT_TRUE(Covers(apart, {700, 500, 764, 560}));

    // Moved, these span 10 to 64 and 20 to 74 across, so one box from 10 to 74 covers both.
    const std::vector<glm::ivec4> overlapping = Moved(still, {0, 1}).ChangedSince(still);
    EXPECT_EQ(overlapping, (std::vector<glm::ivec4>{{10, 10, 74, 70}}));

    Footprint resized = still;
    resized.screenSize = {640, 480};
    EXPECT_EQ(resized.ChangedSince(still), (std::vector<glm::ivec4>{{0, 0, 640, 480}}));
}

TEST(FootprintTest, ManyScatteredChangesAreGatheredIntoAFewBoxesThatCoverThemAll) {
    std::vector<glm::ivec4> boxes;
    // The last box ends at 735 and no y passes 559, so all stay on the 800 by 600 screen even when
    // moved.
    for (int i = 0; i < 30; ++i) boxes.emplace_back(i * 25, (i * 97) % 550, i * 25 + 10, (i * 97) % 550 + 10);
    const Footprint before = Frame(boxes);
    std::vector<std::size_t> all(boxes.size());
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
    const Footprint after = Moved(before, all);

    const std::vector<glm::ivec4> changed = after.ChangedSince(before);
    EXPECT_LE(changed.size(), 4U);
    for (const Footprint* frame : {&before, &after}) {
        for (const auto& polygon : frame->polygons) EXPECT_TRUE(Covers(changed, polygon.box)) << polygon.box.x;
    }
    // Off the screen nothing needs drawing.
    EXPECT_TRUE(Frame({{-90, -90, -10, -10}}).ChangedSince(Frame({})).empty());
}

}  // namespace
}  // namespace engine
