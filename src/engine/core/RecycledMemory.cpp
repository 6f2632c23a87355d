#include "engine/core/RecycledMemory.h"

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

struct FreeBlock {
    FreeBlock* next;
};

std::array<FreeBlock*, kClasses>& FreeLists() {
    thread_local std::array<FreeBlock*, kClasses> lists{};
    return lists;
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

}  // namespace

void* Allocate(std::size_t bytes) {
    const std::size_t c = ClassOf(bytes);
    if (!kPooled || c == kNone) {
        return ::operator new(bytes);
    }
    FreeBlock*& head = FreeLists()[c];
    if (FreeBlock* b = head) {
        head = b->next;
        return b;
    }
    return ::operator new(BytesOf(c));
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
    FreeBlock*& head = FreeLists()[c];
    b->next = head;
    head = b;
}

}  // namespace engine::recycled
