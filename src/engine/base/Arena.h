#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <mutex>

namespace engine {

/// Memory for objects of up to `kLargest` bytes, cut from one reserved stretch of address space in blocks of one
/// large page each, and reused by size. A block, once taken, is kept for later objects of any size. Every run of
/// `kRunBytes` holds one size, so a slot's size is known from its address alone.
class Slabs {
public:
    static constexpr size_t kLargest = 2048;
    static constexpr size_t kAlignment = 16;
    static constexpr size_t kBlockBytes = size_t{2} << 20U;
    static constexpr size_t kRunBytes = size_t{16} << 10U;

    /// Only address space is reserved; pages are used as blocks are cut. Without the space, nothing is handed out.
    explicit Slabs(size_t reservedBytes);
    ~Slabs();
    Slabs(const Slabs&) = delete;
    Slabs& operator=(const Slabs&) = delete;

    /// Null once the reserved space is used up, or for a size above `kLargest`.
    void* Take(size_t size);
    /// `memory` is something that `Take` handed out.
    void Give(void* memory) noexcept;
    bool Owns(const void* memory) const {
        const auto address = reinterpret_cast<uintptr_t>(memory);
        return address >= _start && address < _end;
    }
    /// What the slots handed out and not given back hold, by their sizes.
    size_t BytesInUse() const;

    /// Keeps a fork from copying the lock while another thread holds it.
    void Lock() { _mutex.lock(); }
    void Unlock() { _mutex.unlock(); }

private:
    struct FreeSlot {
        FreeSlot* next;
    };

    void Cut(size_t sizeClass);
    size_t RunOf(const void* memory) const { return (reinterpret_cast<uintptr_t>(memory) - _start) / kRunBytes; }

    mutable std::mutex _mutex;
    std::array<FreeSlot*, kLargest / kAlignment> _free{};
    uintptr_t _start = 0;
    uintptr_t _end = 0;
    uintptr_t _next = 0;    // where the next run is cut
    uintptr_t _mapped = 0;  // the end of the blocks in use
    void* _reserved = nullptr;
    size_t _reservedBytes = 0;
    uint8_t* _runClasses = nullptr;  // the size class of each run
    size_t _bytesInUse = 0;
};

/// Where the many small objects that each step walks over live: scene objects, components, the containers' own
/// memory, and Bullet's bodies, shapes, pairs and contacts. Spread through the heap, nearly every one of them would
/// be on a page of its own, and a crowd would spend much of its step on finding pages. The program's `new` and
/// `delete` use it too. Under AddressSanitizer everything goes to the heap instead, and under ThreadSanitizer what
/// `new` takes does, so that each sees the memory come and go.
class Arena {
public:
    /// Never null. Memory of any size and alignment; above `Slabs::kLargest` bytes it comes from the heap.
    static void* Take(size_t size, size_t alignment = Slabs::kAlignment);
    /// Any memory that `Take` handed out, or null.
    static void Give(void* memory) noexcept;

    /// For Bullet, whose larger arrays are better off on large pages of their own.
    static void* TakeTagged(size_t size, size_t alignment);
    static void GiveTagged(void* memory) noexcept;

    /// Of the small objects: the heap's own figures hold the rest.
    static size_t BytesInUse();
};

}  // namespace engine
