/*
 * Tests the memory allocator at two levels: slabs, which cut a fixed space into slots by size
 * class, and the arena, which takes requests of any size. The slab tests look at exact addresses
 * and at exhaustion. The arena tests write to every byte they asked for and give the memory back
 * by its pointer alone.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/base/Arena.h"

namespace engine {
namespace {

bool IsAligned(const void* memory, size_t alignment) {
    return reinterpret_cast<uintptr_t>(memory) % alignment == 0;
}

constexpr size_t kSpace = size_t{64} << 20U;

// Two requests for 40 bytes use 48 each, hence 96 in use. A request for 33 falls into the same
// class and gets the slot that was just given back.
TEST(Slabs, HandsOutNeighboursInOrderAndReusesBySize) {
    Slabs slabs(kSpace);
    auto* first = static_cast<std::byte*>(slabs.Take(40));
    auto* second = static_cast<std::byte*>(slabs.Take(40));
    EXPECT_EQ(second, first + 48);  // one size class holds 33 to 48 bytes
    EXPECT_TRUE(IsAligned(first, Slabs::kBlockBytes)) << "the first run starts a block";
    EXPECT_EQ(slabs.BytesInUse(), 96U);

    slabs.Give(first);
    EXPECT_EQ(slabs.Take(33), first);
    EXPECT_EQ(slabs.Take(Slabs::kLargest + 1), nullptr);
    EXPECT_TRUE(slabs.Owns(second));
    int onTheStack = 0;
    EXPECT_FALSE(slabs.Owns(&onTheStack));
}

TEST(Slabs, RefuseOnceTheirSpaceIsUsedUp) {
    Slabs slabs(2 * Slabs::kBlockBytes);
    std::vector<void*> taken;
    while (void* memory = slabs.Take(Slabs::kLargest)) {
        taken.push_back(memory);
        // Stops the loop if the slabs hand out more than their space can hold, as it would
        // otherwise go on until memory ran out.
        ASSERT_LE(taken.size(), 2 * Slabs::kBlockBytes / Slabs::kLargest);
    }
    EXPECT_EQ(taken.size(), 2 * Slabs::kBlockBytes / Slabs::kLargest);
    EXPECT_EQ(slabs.Take(16), nullptr) << "no run is left for another size";
    slabs.Give(taken.back());
    // Slightly less than the largest size still belongs to the largest class, so the returned slot
    // serves it.
    EXPECT_EQ(slabs.Take(Slabs::kLargest - 10), taken.back());
}

TEST(Slabs, ManyObjectsOfMixedSizesNeverOverlap) {
    Slabs slabs(kSpace);
    struct Taken {
        std::byte* memory;
        size_t size;
    };
    std::vector<Taken> taken;
    for (size_t i = 0; i < 6000; ++i) {
        // Sizes run from 1 to kLargest in a scattered order; i = 1 gives 38. The check below
        // relies on the same sequence of i.
        const size_t size = 1 + i * 37 % Slabs::kLargest;
        taken.push_back({static_cast<std::byte*>(slabs.Take(size)), size});
        ASSERT_TRUE(IsAligned(taken.back().memory, Slabs::kAlignment));
        // Filling the whole object with a value drawn from its index means that any overlap with a
        // later object changes bytes that are compared at the end.
        std::memset(taken.back().memory, static_cast<int>(i % 251), size);
        if (i % 3 == 0) {  // some are given back and their slots taken again
            slabs.Give(taken.back().memory);
            taken.pop_back();
        }
    }
    // Walks the same indexes again and skips those that were given back, so that `kept` stays in
    // step with the fill value of each remaining object.
    for (size_t i = 0, kept = 0; i < 6000; ++i) {
        if (i % 3 == 0) continue;
        const Taken& object = taken[kept++];
        for (size_t b = 0; b < object.size; ++b) ASSERT_EQ(object.memory[b], static_cast<std::byte>(i % 251));
    }
}

TEST(Arena, MemoryOfAnySizeAndAlignmentCanBeGivenBackWithoutItsSize) {
    for (const size_t size : {0UL, 1UL, 100UL, 2048UL, 5000UL, 300000UL}) {
        for (const size_t alignment : {8UL, 16UL, 64UL, 4096UL}) {
            void* memory = Arena::Take(size, alignment);
            EXPECT_TRUE(IsAligned(memory, alignment)) << size << " bytes at " << alignment;
            std::memset(memory, 0xab, size);
            Arena::Give(memory);
        }
    }
    // What the program's own `new` hands out goes back through `delete` without its size, as a library may do it.
    for (const size_t size : {24UL, 5000UL}) ::operator delete(::operator new(size));
}

TEST(Arena, TaggedMemoryHasItsSizeAndAlignmentOnEveryPath) {
    for (const size_t size : {1UL, 100UL, 2000UL, 5000UL, 300000UL}) {
        for (const size_t alignment : {16UL, 64UL}) {
            // Tagged memory goes back through GiveTagged, its own counterpart, and not through
            // Give.
            void* memory = Arena::TakeTagged(size, alignment);
            EXPECT_TRUE(IsAligned(memory, alignment)) << size << " bytes at " << alignment;
            std::memset(memory, 0xab, size);
            Arena::GiveTagged(memory);
        }
    }
}

}  // namespace
}  // namespace engine
