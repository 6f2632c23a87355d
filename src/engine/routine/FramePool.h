#pragma once
// Coroutine frames come from the recycled blocks (engine/core/RecycledMemory.h), so a state
// change, which starts routines, allocates nothing once the lists are warm.

#include <cstddef>

namespace engine::detail {

void* AllocateRoutineFrame(std::size_t size);
void FreeRoutineFrame(void* frame, std::size_t size) noexcept;

}  // namespace engine::detail
