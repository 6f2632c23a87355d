#pragma once
// Free lists of memory blocks by size class, for what a scene makes and drops again and again:
// scene objects and their components, their lists, particle buffers. A block that is freed
// waits on its class's list for the next request of that size, so making a new object where
// an old one went allocates nothing from the heap; a list that runs dry grows by as many
// blocks as it has. Blocks above 1 MiB go to the heap. The lists belong to the thread and are
// kept for the whole run.

#include <cstddef>
#include <new>
#include <vector>

namespace engine {
namespace recycled {

void* Allocate(std::size_t bytes);
void Free(void* block, std::size_t bytes) noexcept;

}  // namespace recycled

// A standard allocator over the recycled blocks (for the containers of scene objects).
template <class T>
class RecyclingAllocator {
  public:
    using value_type = T;

    RecyclingAllocator() = default;
    template <class U>
    RecyclingAllocator(const RecyclingAllocator<U>& /*other*/) noexcept {}  // NOLINT: rebinding

    T* allocate(std::size_t n) {
        static_assert(alignof(T) <= alignof(std::max_align_t));
        return static_cast<T*>(recycled::Allocate(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept { recycled::Free(p, n * sizeof(T)); }

    template <class U>
    bool operator==(const RecyclingAllocator<U>& /*other*/) const noexcept {
        return true;
    }
};

template <class T>
using RecycledVector = std::vector<T, RecyclingAllocator<T>>;

// A base that gives a plain record made with new (a pool's entries) a recycled block.
struct RecycledAllocation {
    static void* operator new(std::size_t size) { return recycled::Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept { recycled::Free(block, size); }
};

}  // namespace engine
