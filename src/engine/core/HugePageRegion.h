#pragma once
// Memory for long-lived pools, carved in order from large regions that the kernel may back with
// 2 MiB pages. A horde's thousands of objects then sit in a few hundred pages that the
// processor's address cache holds at once, instead of in tens of thousands of 4 KiB pages spread
// through the heap, each a table walk when touched. What is taken is never given back.

#include <cstddef>

namespace engine::hugepages {

// `bytes` of fresh memory aligned to 64 bytes, or nullptr where the system gives no such region
// (the caller then uses the heap). Its pages take no memory until first touched. Thread-safe.
void* Take(std::size_t bytes) noexcept;

}  // namespace engine::hugepages
