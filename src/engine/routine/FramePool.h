#pragma once
// Free lists for coroutine frames, by size class (multiples of 64 bytes up to 4 KiB); larger
// frames go to the heap. Frames are made and freed on the main thread only.

#include <cstddef>

namespace engine::detail {

void* AllocateRoutineFrame(std::size_t size);
void FreeRoutineFrame(void* frame, std::size_t size) noexcept;

}  // namespace engine::detail
