#pragma once
// Counts heap allocations: replaces the global allocation functions of the benchmark program
// that includes this header (include it from one file of the program only). Read
// `g_allocations` before and after the timed work.

#include <atomic>
#include <cstdlib>
#include <new>

inline std::atomic<long long> g_allocations{0};

// GCC can't tell that the frees below pair with these mallocs.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) {
        return p;
    }
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

// Runs `step` once an iteration and reports the heap allocations per step and the share of
// steps that allocate at all, as the counters "allocs/frame" and "allocating frames".
template <class State, class Step>
void CountAllocationsPerFrame(State& state, Step step) {
    long long total = 0;
    long long allocatingFrames = 0;
    for (auto _ : state) {
        const long long before = g_allocations.load();
        step();
        const long long n = g_allocations.load() - before;
        total += n;
        allocatingFrames += n > 0 ? 1 : 0;
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs/frame"] = static_cast<double>(total) / frames;
    state.counters["allocating frames"] = static_cast<double>(allocatingFrames) / frames;
}
