#include "engine/routine/FramePool.h"

#include <array>
#include <new>

namespace engine::detail {
namespace {

constexpr std::size_t kGranule = 64;
constexpr std::size_t kClasses = 64;  // up to 4 KiB

struct FreeFrame {
    FreeFrame* next;
};

std::array<FreeFrame*, kClasses>& FreeLists() {
    // Kept for the whole run: frames are a few hundred bytes and reused at every state change.
    thread_local std::array<FreeFrame*, kClasses> lists{};
    return lists;
}

std::size_t ClassOf(std::size_t size) {
    return (size + kGranule - 1) / kGranule;  // 1-based; 0 never occurs for a frame
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// Sanitised builds give every frame to the heap, so a use after free is still caught.
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

void* AllocateRoutineFrame(std::size_t size) {
    const std::size_t c = ClassOf(size);
    if (!kPooled || c == 0 || c > kClasses) {
        return ::operator new(size);
    }
    FreeFrame*& head = FreeLists()[c - 1];
    if (FreeFrame* f = head) {
        head = f->next;
        return f;
    }
    return ::operator new(c* kGranule);
}

void FreeRoutineFrame(void* frame, std::size_t size) noexcept {
    const std::size_t c = ClassOf(size);
    if (!frame) {
        return;
    }
    if (!kPooled || c == 0 || c > kClasses) {
        ::operator delete(frame);
        return;
    }
    auto* f = static_cast<FreeFrame*>(frame);
    FreeFrame*& head = FreeLists()[c - 1];
    f->next = head;
    head = f;
}

}  // namespace engine::detail
