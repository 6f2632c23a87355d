#include "engine/core/RecycledMemory.h"

#include "engine/core/HugePageRegion.h"

#include <algorithm>
#include <array>
#include <bit>

namespace engine::recycled {
namespace {

// 16-byte steps up to 1 KiB, then powers of two up to 1 MiB.
constexpr std::size_t kStep = 16;
constexpr std::size_t kSmallLimit = 1024;
constexpr std::size_t kSmallClasses = kSmallLimit / kStep;  // 64
constexpr std::size_t kLargeLimit = std::size_t{1} << 20;
constexpr std::size_t kLargeClasses = 10;  // 2 KiB .. 1 MiB
constexpr std::size_t kClasses = kSmallClasses + kLargeClasses;
constexpr std::size_t kNone = kClasses;

// A class whose list runs dry gets as many new blocks as it has made so far (at least one, at
// most 256 KiB at a time), carved from one request: a pool that keeps growing to new
// highs asks for memory less and less often. The blocks are handed out from the request in
// order as they are first needed, so the pages of those never used are never touched and take
// no memory. The requests come from the large-page regions (all classes side by side), else
// from the heap.
constexpr std::size_t kMaxChunk = std::size_t{256} << 10;

struct FreeBlock {
    FreeBlock* next;
};

struct SizeClass {
    FreeBlock* head = nullptr;       // blocks given back
    unsigned char* fresh = nullptr;  // the last request's blocks not handed out yet
    std::size_t freshLeft = 0;
    std::size_t made = 0;
};

std::array<SizeClass, kClasses>& Classes() {
    thread_local std::array<SizeClass, kClasses> classes{};
    return classes;
}

std::size_t ClassOf(std::size_t bytes) {
    if (bytes == 0) {
        bytes = 1;
    }
    if (bytes <= kSmallLimit) {
        return (bytes + kStep - 1) / kStep - 1;
    }
    if (bytes > kLargeLimit) {
        return kNone;
    }
    // 1025..2048 -> first large class, and so on.
    const std::size_t rounded = std::bit_ceil(bytes);
    return kSmallClasses + static_cast<std::size_t>(std::countr_zero(rounded)) - 11;
}

std::size_t BytesOf(std::size_t c) {
    return c < kSmallClasses ? (c + 1) * kStep : std::size_t{1} << (c - kSmallClasses + 11);
}

#if defined(__SANITIZE_ADDRESS__)
// Sanitised builds give every block back to the heap, so a use after free is still caught.
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

unsigned char* TakeChunk(std::size_t bytes) {
    if (void* chunk = hugepages::Take(bytes)) {
        return static_cast<unsigned char*>(chunk);
    }
    return static_cast<unsigned char*>(::operator new(bytes));
}

}  // namespace

void* Allocate(std::size_t bytes) {
    const std::size_t c = ClassOf(bytes);
    if (!kPooled || c == kNone) {
        return ::operator new(bytes);
    }
    SizeClass& sc = Classes()[c];
    if (FreeBlock* b = sc.head) {
        sc.head = b->next;
        return b;
    }
    const std::size_t block = BytesOf(c);
    if (sc.freshLeft == 0) {
        const std::size_t count = std::max<std::size_t>(1, std::min(sc.made, kMaxChunk / block));
        sc.fresh = TakeChunk(block * count);
        sc.freshLeft = count;
        sc.made += count;
    }
    void* b = sc.fresh;
    sc.fresh += block;
    --sc.freshLeft;
    return b;
}

void Free(void* block, std::size_t bytes) noexcept {
    if (!block) {
        return;
    }
    const std::size_t c = ClassOf(bytes);
    if (!kPooled || c == kNone) {
        ::operator delete(block);
        return;
    }
    auto* b = static_cast<FreeBlock*>(block);
    SizeClass& sc = Classes()[c];
    b->next = sc.head;
    sc.head = b;
}

}  // namespace engine::recycled
