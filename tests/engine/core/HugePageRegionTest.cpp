// The large-page regions hand out aligned, writable memory that no two requests share, also for
// requests larger than a region and from several threads at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/HugePageRegion.h"

namespace {

using Span = std::pair<std::uintptr_t, std::uintptr_t>;

// Takes a copy because it sorts. Once sorted by start, comparing neighbours is enough to rule out
// overlap between any two spans. Ends are exclusive, so {0, 64} and {64, 128} may touch. The
// numbers in the message are sorted positions, not the order of the requests.
void ExpectDisjoint(std::vector<Span> spans) {
    std::sort(spans.begin(), spans.end());
    for (std::size_t i = 1; i < spans.size(); ++i) {
        EXPECT_LE(spans[i - 1].second, spans[i].first)
            << "requests " << i - 1 << " and " << i << " share memory";
    }
}

TEST(HugePageRegion, RequestsAreAlignedWritableAndDisjoint) {
    // 63, 64 and 65 sit around the alignment step, and the 16 bytes after the 70 MB request check
    // that small ones still work after a huge one.
    constexpr std::size_t kSizes[] = {1, 63, 64, 65, 4096, 256 << 10, 3 << 20, 70 << 20, 16, 1 << 20};
    std::vector<Span> spans;
    for (std::size_t bytes : kSizes) {
        auto* block = static_cast<unsigned char*>(engine::hugepages::Take(bytes));
        if (!block) {
            GTEST_SKIP() << "this system gives no large-page regions";
        }
        const auto at = reinterpret_cast<std::uintptr_t>(block);
        EXPECT_EQ(at % 64, 0u) << bytes;
        // Writes the whole block, so memory that isn't really usable fails here.
        std::memset(block, 0x5a, bytes);
        EXPECT_EQ(block[0], 0x5a);
        EXPECT_EQ(block[bytes - 1], 0x5a);
        spans.emplace_back(at, at + bytes);
    }
    ExpectDisjoint(spans);
}

TEST(HugePageRegion, ThreadsTakingAtOnceGetTheirOwnMemory) {
    constexpr int kThreads = 4;
    constexpr int kEach = 500;
    // Sized before the threads start, so the outer vector never moves and each thread appends only
    // to its own entry.
    std::vector<std::vector<Span>> taken(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&taken, t] {
            for (int i = 0; i < kEach; ++i) {
                // Cycles through seven sizes from 64 to 6064 bytes.
                const std::size_t bytes = 64 + static_cast<std::size_t>(i % 7) * 1000;
                auto* block = static_cast<unsigned char*>(engine::hugepages::Take(bytes));
                if (!block) {
                    return;
                }
                std::memset(block, t, bytes);
                const auto at = reinterpret_cast<std::uintptr_t>(block);
                taken[static_cast<std::size_t>(t)].emplace_back(at, at + bytes);
            }
        });
    }
    for (auto& thread : threads) {
        // `taken` may be read only after every thread has finished writing to it.
        thread.join();
    }
    std::vector<Span> all;
    for (const auto& spans : taken) {
        all.insert(all.end(), spans.begin(), spans.end());
    }
    // Pooling the spans of all threads also catches memory shared between two of them.
    ExpectDisjoint(all);
}

}  // namespace
