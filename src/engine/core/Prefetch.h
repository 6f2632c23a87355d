#pragma once
// Asking for memory ahead of reading it, for loops over many objects far apart in memory: the
// requests overlap instead of each read waiting in turn. Reads nothing, so a stale address is
// only a wasted request.

#include <cstddef>

namespace engine {

// Every cache line of the `bytes` bytes at `at`.
inline void PrefetchRange(const void* at, std::size_t bytes) {
    const char* first = static_cast<const char*>(at);
    for (std::size_t offset = 0; offset < bytes; offset += 64) {
        __builtin_prefetch(first + offset);
    }
    if (bytes > 0) {
        __builtin_prefetch(first + bytes - 1);
    }
}

}  // namespace engine
