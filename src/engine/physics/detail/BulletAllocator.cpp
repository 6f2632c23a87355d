#include "engine/physics/detail/BulletAllocator.h"

#include <LinearMath/btAlignedAllocator.h>

#include <cstddef>

#include "engine/core/RecycledMemory.h"

namespace engine::detail {
namespace {

// Bullet frees without a size: each block keeps it in front, in a header that keeps the
// 16-byte alignment Bullet's own aligner builds on.
constexpr std::size_t kHeader = 16;

void* Allocate(std::size_t bytes) {
    auto* block = static_cast<unsigned char*>(recycled::Allocate(bytes + kHeader));
    *reinterpret_cast<std::size_t*>(block) = bytes;
    return block + kHeader;
}

void Free(void* memory) {
    if (!memory) {
        return;
    }
    unsigned char* block = static_cast<unsigned char*>(memory) - kHeader;
    recycled::Free(block, *reinterpret_cast<std::size_t*>(block) + kHeader);
}

}  // namespace

bool UseRecycledMemoryForBullet() {
    btAlignedAllocSetCustom(&Allocate, &Free);
    return true;
}

}  // namespace engine::detail
