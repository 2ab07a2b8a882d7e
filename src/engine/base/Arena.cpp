#include "engine/base/Arena.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <utility>

namespace engine {
namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_ARENA_OFF
#endif
#endif

#ifdef ENGINE_ARENA_OFF
constexpr bool kInUse = false;
#else
constexpr bool kInUse = true;
#endif

constexpr size_t kRunBytes = size_t{16} << 10U;  // cut at a time for one size
/// Tagged memory from this size on gets pages of its own.
constexpr size_t kMappedFrom = size_t{256} << 10U;

/// Lies right in front of what `TakeTagged` hands out.
struct alignas(Slabs::kAlignment) Tag {
    size_t total;  // from the start of the memory
    size_t front;  // from the start of the memory to what was handed out
};

size_t SizeClassOf(size_t size) {
    return (size + Slabs::kAlignment - 1) / Slabs::kAlignment - 1;
}

void* MapLargePages(size_t size) {
    void* memory = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::bad_alloc();
    madvise(memory, size, MADV_HUGEPAGE);  // only advice: on small pages the memory serves as well, if slower
    return memory;
}

/// A block aligned to its size, so that it can be one large page.
std::byte* MapBlock() {
    constexpr size_t kBlock = Slabs::kBlockBytes;
    auto* memory = static_cast<std::byte*>(MapLargePages(2 * kBlock));
    const size_t head = (kBlock - reinterpret_cast<uintptr_t>(memory) % kBlock) % kBlock;
    if (head > 0) munmap(memory, head);
    munmap(memory + head + kBlock, kBlock - head);
    return memory + head;
}

Slabs& TheSlabs() {
    static auto* slabs = new Slabs();  // never destroyed: objects are still freed while the program exits
    return *slabs;
}

}  // namespace

void* Slabs::Take(size_t size) {
    const size_t sizeClass = SizeClassOf(size);
    const std::scoped_lock lock(_mutex);
    FreeSlot*& free = _free.at(sizeClass);
    if (free == nullptr) Cut(sizeClass);
    return std::exchange(free, free->next);
}

void Slabs::Give(void* memory, size_t size) noexcept {
    const std::scoped_lock lock(_mutex);
    FreeSlot*& free = _free[SizeClassOf(size)];
    free = new (memory) FreeSlot{free};
}

void Slabs::Cut(size_t sizeClass) {
    const size_t slotBytes = (sizeClass + 1) * kAlignment;
    if (_left < kRunBytes) {
        _next = MapBlock();
        _left = kBlockBytes;
    }
    // Handed out from the lowest address up, so that objects made one after another lie in that order.
    for (size_t i = kRunBytes / slotBytes; i-- > 0;)
        _free[sizeClass] = new (_next + i * slotBytes) FreeSlot{_free[sizeClass]};
    _next += kRunBytes;
    _left -= kRunBytes;
}

void* Arena::Take(size_t size) {
    if (!kInUse || size == 0 || size > Slabs::kLargest)
        return ::operator new(size, std::align_val_t{Slabs::kAlignment});
    return TheSlabs().Take(size);
}

void Arena::Give(void* memory, size_t size) noexcept {
    if (memory == nullptr) return;
    if (!kInUse || size == 0 || size > Slabs::kLargest) {
        ::operator delete(memory, std::align_val_t{Slabs::kAlignment});
    } else {
        TheSlabs().Give(memory, size);
    }
}

void* Arena::TakeTagged(size_t size, size_t alignment) {
    const size_t step = std::max(alignment, Slabs::kAlignment);
    const size_t front = std::max(alignment, sizeof(Tag));
    const size_t total = (front + size + step - 1) / step * step;
    std::byte* memory = nullptr;
    if (kInUse && total >= kMappedFrom) {
        memory = static_cast<std::byte*>(MapLargePages(total));
    } else if (kInUse && total <= Slabs::kLargest && front == sizeof(Tag)) {
        memory = static_cast<std::byte*>(TheSlabs().Take(total));
    } else {
        memory = static_cast<std::byte*>(std::aligned_alloc(step, total));
        if (memory == nullptr) throw std::bad_alloc();
    }
    new (memory + front - sizeof(Tag)) Tag{total, front};
    return memory + front;
}

void Arena::GiveTagged(void* memory) noexcept {
    if (memory == nullptr) return;
    const Tag tag = *(static_cast<const Tag*>(memory) - 1);
    std::byte* start = static_cast<std::byte*>(memory) - tag.front;
    if (kInUse && tag.total >= kMappedFrom) {
        munmap(start, tag.total);
    } else if (kInUse && tag.total <= Slabs::kLargest && tag.front == sizeof(Tag)) {
        TheSlabs().Give(start, tag.total);
    } else {
        std::free(start);
    }
}

}  // namespace engine
