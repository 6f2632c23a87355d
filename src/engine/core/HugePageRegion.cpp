#include "engine/core/HugePageRegion.h"

#include <cstdint>
#include <mutex>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sys/mman.h>
#define HORDE_HUGE_PAGE_REGIONS 1
#endif

namespace engine::hugepages {
namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;
// Address space only: pages are made when touched.
constexpr std::size_t kRegionBytes = std::size_t{64} << 20;
constexpr std::size_t kAlign = 64;

struct Region {
    unsigned char* next = nullptr;
    std::size_t left = 0;
    bool failed = false;
};

std::mutex& Lock() {
    static std::mutex lock;
    return lock;
}

Region& Current() {
    static Region region;
    return region;
}

#if HORDE_HUGE_PAGE_REGIONS
// A new region starting on a 2 MiB boundary, so whole large pages fit in it.
bool MapRegion(Region& r, std::size_t atLeast) {
    const std::size_t bytes = (atLeast > kRegionBytes ? atLeast : kRegionBytes) + kHugePage;
    void* p =
        mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (p == MAP_FAILED) {
        return false;
    }
    const auto start = reinterpret_cast<std::uintptr_t>(p);
    const std::uintptr_t aligned = (start + kHugePage - 1) & ~(std::uintptr_t{kHugePage} - 1);
    r.next = reinterpret_cast<unsigned char*>(aligned);
    r.left = bytes - (aligned - start);
    // Only a hint: without it (or where the kernel declines) the region works with small pages.
    madvise(r.next, r.left, MADV_HUGEPAGE);
    return true;
}
#endif

}  // namespace

void* Take(std::size_t bytes) noexcept {
#if HORDE_HUGE_PAGE_REGIONS
    bytes = (bytes + kAlign - 1) & ~(kAlign - 1);
    std::lock_guard guard(Lock());
    Region& r = Current();
    if (r.failed) {
        return nullptr;
    }
    if (r.left < bytes && !MapRegion(r, bytes)) {
        r.failed = true;
        return nullptr;
    }
    unsigned char* block = r.next;
    r.next += bytes;
    r.left -= bytes;
    return block;
#else
    (void)bytes;
    return nullptr;
#endif
}

}  // namespace engine::hugepages
