#include "engine/base/Arena.h"

#include <pthread.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <new>
#include <utility>

namespace engine {
namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_ARENA_OFF
#endif
#if __has_feature(thread_sanitizer)
#define ENGINE_HEAP_NEW  // the sanitizer tracks memory through the heap's functions
#endif
#endif

#ifdef ENGINE_ARENA_OFF
constexpr bool kInUse = false;
#else
constexpr bool kInUse = true;
#endif

/// Address space for the small objects: far more than the game uses, and it costs nothing until used.
constexpr size_t kReservedBytes = size_t{16} << 30U;
constexpr size_t kLeastReservedBytes = size_t{256} << 20U;
/// Tagged memory from this size on gets pages of its own.
constexpr size_t kMappedFrom = size_t{256} << 10U;

/// Lies right in front of what `TakeTagged` hands out from the heap or from pages of its own.
struct alignas(Slabs::kAlignment) Tag {
    size_t total;  // from the start of the memory
    size_t front;  // from the start of the memory to what was handed out
};

size_t SizeClassOf(size_t size) {
    return (std::max<size_t>(size, 1) + Slabs::kAlignment - 1) / Slabs::kAlignment - 1;
}

size_t SlotBytes(size_t sizeClass) {
    return (sizeClass + 1) * Slabs::kAlignment;
}

/// Address space alone is reserved without a claim on memory; what is written to is claimed when it is mapped.
void* Map(size_t size, int protection) {
    const int reserve = protection == PROT_NONE ? MAP_NORESERVE : 0;
    void* memory = mmap(nullptr, size, protection, MAP_PRIVATE | MAP_ANONYMOUS | reserve, -1, 0);
    return memory == MAP_FAILED ? nullptr : memory;
}

void* MapLargePages(size_t size) {
    void* memory = Map(size, PROT_READ | PROT_WRITE);
    if (memory == nullptr) throw std::bad_alloc();
    madvise(memory, size, MADV_HUGEPAGE);  // only advice: on small pages the memory serves as well, if slower
    return memory;
}

Slabs& TheSlabs() {
    // Made in place and never destroyed: `new` itself comes here, and objects are still freed while the program
    // exits.
    alignas(Slabs) static std::byte storage[sizeof(Slabs)];
    static Slabs* slabs = [] {
        auto* made = new (storage) Slabs(kReservedBytes);
        pthread_atfork([] { TheSlabs().Lock(); }, [] { TheSlabs().Unlock(); }, [] { TheSlabs().Unlock(); });
        return made;
    }();
    return *slabs;
}

void* FromHeap(size_t size, size_t alignment) {
    void* memory =
        alignment <= alignof(std::max_align_t)
            ? std::malloc(std::max<size_t>(size, 1))
            : std::aligned_alloc(alignment, (std::max<size_t>(size, 1) + alignment - 1) / alignment * alignment);
    if (memory == nullptr) throw std::bad_alloc();
    return memory;
}

}  // namespace

Slabs::Slabs(size_t reservedBytes) {
    // Reserved with a block to spare, so that the first block can start on a block's boundary.
    for (size_t bytes = reservedBytes; _reserved == nullptr && bytes >= std::min(reservedBytes, kLeastReservedBytes);
         bytes /= 2) {
        _reserved = Map(bytes + kBlockBytes, PROT_NONE);
        if (_reserved != nullptr) _reservedBytes = bytes + kBlockBytes;
    }
    if (_reserved == nullptr) return;
    const size_t runs = (_reservedBytes - kBlockBytes) / kRunBytes;
    _runClasses = static_cast<uint8_t*>(Map(runs, PROT_READ | PROT_WRITE));
    if (_runClasses == nullptr) return;
    const auto address = reinterpret_cast<uintptr_t>(_reserved);
    _start = (address + kBlockBytes - 1) / kBlockBytes * kBlockBytes;
    _end = _start + runs * kRunBytes;
    _next = _mapped = _start;
}

Slabs::~Slabs() {
    if (_runClasses != nullptr) munmap(_runClasses, (_reservedBytes - kBlockBytes) / kRunBytes);
    if (_reserved != nullptr) munmap(_reserved, _reservedBytes);
}

void* Slabs::Take(size_t size) {
    if (size > kLargest) return nullptr;
    const size_t sizeClass = SizeClassOf(size);
    const std::scoped_lock lock(_mutex);
    FreeSlot*& free = _free[sizeClass];
    if (free == nullptr) Cut(sizeClass);
    if (free == nullptr) return nullptr;
    _bytesInUse += SlotBytes(sizeClass);
    return std::exchange(free, free->next);
}

void Slabs::Give(void* memory) noexcept {
    const std::scoped_lock lock(_mutex);
    const size_t sizeClass = _runClasses[RunOf(memory)];
    _bytesInUse -= SlotBytes(sizeClass);
    FreeSlot*& free = _free[sizeClass];
    free = new (memory) FreeSlot{free};
}

size_t Slabs::BytesInUse() const {
    const std::scoped_lock lock(_mutex);
    return _bytesInUse;
}

void Slabs::Cut(size_t sizeClass) {
    if (_next == _mapped) {  // runs fill blocks exactly
        if (_mapped + kBlockBytes > _end) return;
        auto* block = reinterpret_cast<void*>(_mapped);
        if (mprotect(block, kBlockBytes, PROT_READ | PROT_WRITE) != 0) return;
        madvise(block, kBlockBytes, MADV_HUGEPAGE);
        _mapped += kBlockBytes;
    }
    _runClasses[RunOf(reinterpret_cast<void*>(_next))] = static_cast<uint8_t>(sizeClass);
    // Handed out from the lowest address up, so that objects made one after another lie in that order.
    const size_t slotBytes = SlotBytes(sizeClass);
    auto* run = reinterpret_cast<std::byte*>(_next);
    for (size_t i = kRunBytes / slotBytes; i-- > 0;)
        _free[sizeClass] = new (run + i * slotBytes) FreeSlot{_free[sizeClass]};
    _next += kRunBytes;
}

void* Arena::Take(size_t size, size_t alignment) {
    if (kInUse && alignment <= Slabs::kAlignment) {
        if (void* memory = TheSlabs().Take(size)) return memory;
    }
    return FromHeap(size, alignment);
}

void Arena::Give(void* memory) noexcept {
    if (memory == nullptr) return;
    if (kInUse && TheSlabs().Owns(memory)) {
        TheSlabs().Give(memory);
    } else {
        std::free(memory);
    }
}

void* Arena::TakeTagged(size_t size, size_t alignment) {
    if (kInUse && alignment <= Slabs::kAlignment) {
        if (void* memory = TheSlabs().Take(size)) return memory;
    }
    const size_t step = std::max(alignment, Slabs::kAlignment);
    const size_t front = std::max(alignment, sizeof(Tag));
    const size_t total = (front + size + step - 1) / step * step;
    auto* memory =
        static_cast<std::byte*>(kInUse && total >= kMappedFrom ? MapLargePages(total) : FromHeap(total, step));
    new (memory + front - sizeof(Tag)) Tag{total, front};
    return memory + front;
}

void Arena::GiveTagged(void* memory) noexcept {
    if (memory == nullptr) return;
    if (kInUse && TheSlabs().Owns(memory)) {
        TheSlabs().Give(memory);
        return;
    }
    const Tag tag = *(static_cast<const Tag*>(memory) - 1);
    std::byte* start = static_cast<std::byte*>(memory) - tag.front;
    if (kInUse && tag.total >= kMappedFrom) {
        munmap(start, tag.total);
    } else {
        std::free(start);
    }
}

size_t Arena::BytesInUse() {
    return kInUse ? TheSlabs().BytesInUse() : 0;
}

}  // namespace engine

#if !defined(ENGINE_ARENA_OFF) && !defined(ENGINE_HEAP_NEW)

// The program's own `new` and `delete`, so that its containers' memory lies beside the objects that use it.

void* operator new(size_t size) {
    return engine::Arena::Take(size);
}
void* operator new[](size_t size) {
    return engine::Arena::Take(size);
}
void* operator new(size_t size, std::align_val_t alignment) {
    return engine::Arena::Take(size, static_cast<size_t>(alignment));
}
void* operator new[](size_t size, std::align_val_t alignment) {
    return engine::Arena::Take(size, static_cast<size_t>(alignment));
}
void* operator new(size_t size, const std::nothrow_t& /*nothrow*/) noexcept {
    try {
        return engine::Arena::Take(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](size_t size, const std::nothrow_t& nothrow) noexcept {
    return operator new(size, nothrow);
}
void* operator new(size_t size, std::align_val_t alignment, const std::nothrow_t& /*nothrow*/) noexcept {
    try {
        return engine::Arena::Take(size, static_cast<size_t>(alignment));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](size_t size, std::align_val_t alignment, const std::nothrow_t& nothrow) noexcept {
    return operator new(size, alignment, nothrow);
}

void operator delete(void* memory) noexcept {
    engine::Arena::Give(memory);
}
void operator delete[](void* memory) noexcept {
    engine::Arena::Give(memory);
}
void operator delete(void* memory, size_t /*size*/) noexcept {
    engine::Arena::Give(memory);
}
void operator delete[](void* memory, size_t /*size*/) noexcept {
    engine::Arena::Give(memory);
}
void operator delete(void* memory, std::align_val_t /*alignment*/) noexcept {
    engine::Arena::Give(memory);
}
void operator delete[](void* memory, std::align_val_t /*alignment*/) noexcept {
    engine::Arena::Give(memory);
}
void operator delete(void* memory, size_t /*size*/, std::align_val_t /*alignment*/) noexcept {
    engine::Arena::Give(memory);
}
void operator delete[](void* memory, size_t /*size*/, std::align_val_t /*alignment*/) noexcept {
    engine::Arena::Give(memory);
}
void operator delete(void* memory, const std::nothrow_t& /*nothrow*/) noexcept {
    engine::Arena::Give(memory);
}
void operator delete[](void* memory, const std::nothrow_t& /*nothrow*/) noexcept {
    engine::Arena::Give(memory);
}
void operator delete(void* memory, std::align_val_t /*alignment*/, const std::nothrow_t& /*nothrow*/) noexcept {
    engine::Arena::Give(memory);
}
void operator delete[](void* memory, std::align_val_t /*alignment*/, const std::nothrow_t& /*nothrow*/) noexcept {
    engine::Arena::Give(memory);
}

#endif
