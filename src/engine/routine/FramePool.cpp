/*
 * Forwards coroutine frame storage to the recycled allocator, passing the frame's size on release
 * as well.
 */
#include "engine/routine/FramePool.h"

#include "engine/core/RecycledMemory.h"

namespace engine::detail {

void* AllocateRoutineFrame(std::size_t size) {
    return recycled::Allocate(size);
}

void FreeRoutineFrame(void* frame, std::size_t size) noexcept {
    recycled::Free(frame, size);
}

}  // namespace engine::detail
