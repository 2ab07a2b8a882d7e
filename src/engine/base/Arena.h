#pragma once

#include <array>
#include <cstddef>
#include <mutex>

namespace engine {

/// Memory for objects of up to `kLargest` bytes, cut from blocks of one large page each and reused by size.
/// A block, once taken, is kept for later objects of any size.
class Slabs {
public:
    static constexpr size_t kLargest = 2048;
    static constexpr size_t kAlignment = 16;
    static constexpr size_t kBlockBytes = size_t{2} << 20U;

    void* Take(size_t size);
    /// `size` is the one given to `Take`.
    void Give(void* memory, size_t size) noexcept;

private:
    struct FreeSlot {
        FreeSlot* next;
    };

    void Cut(size_t sizeClass);

    std::mutex _mutex;
    std::array<FreeSlot*, kLargest / kAlignment> _free{};
    std::byte* _next = nullptr;
    size_t _left = 0;
};

/// Where the many small objects that each step walks over live: scene objects, components, and Bullet's bodies,
/// shapes, pairs and contacts. Spread through the heap, nearly every one of them would be on a page of its own, and
/// a crowd would spend much of its step on finding pages. Under AddressSanitizer everything goes to the heap, so
/// that the sanitizer sees each object's memory come and go.
class Arena {
public:
    static void* Take(size_t size);
    static void Give(void* memory, size_t size) noexcept;

    /// For a caller that does not keep the size: any size and alignment, with the size stored in front.
    static void* TakeTagged(size_t size, size_t alignment);
    static void GiveTagged(void* memory) noexcept;
};

}  // namespace engine
