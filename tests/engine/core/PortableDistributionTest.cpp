// The portable distributions give the draws GCC's library gives for the same generator state, so
// a desktop build's arenas and driven paths stay what they were (checked where that library is
// the one compiled against), and they stay inside their ranges everywhere.
#include <gtest/gtest.h>

#include <random>

#include "engine/core/PortableDistribution.h"

namespace {

struct IntCase {
    int min;
    int max;
};
struct RealCase {
    float min;
    float max;
};
constexpr IntCase kIntCases[] = {{0, 2}, {60, 200}, {-5, 5}, {0, 0}, {0, 1 << 30}};
constexpr RealCase kRealCases[] = {{0.f, 1.f}, {-100.f, 100.f}, {0.f, 360.f}, {-37.f, 37.f}};

TEST(PortableDistribution, DrawsStayInTheirRanges) {
    std::mt19937 rng(1234u);
    for (const IntCase& c : kIntCases) {
        const engine::PortableIntDistribution pick{c.min, c.max};
        for (int i = 0; i < 5000; ++i) {
            const int v = pick(rng);
            ASSERT_GE(v, c.min);
            ASSERT_LE(v, c.max);
        }
    }
    for (const RealCase& c : kRealCases) {
        const engine::PortableRealDistribution pick{c.min, c.max};
        for (int i = 0; i < 5000; ++i) {
            const float v = pick(rng);
            ASSERT_GE(v, c.min);
            ASSERT_LE(v, c.max);
        }
    }
}

// Both distributions, fed from generators in the same state, give the same draws.
template <class Portable, class Standard, class Case, std::size_t N>
void ExpectSameDraws(const Case (&cases)[N]) {
    for (const Case& c : cases) {
        std::mt19937 a(7u);
        std::mt19937 b(7u);
        const Portable portable{c.min, c.max};
        Standard standard(c.min, c.max);
        for (int i = 0; i < 20000; ++i) {
            ASSERT_EQ(portable(a), standard(b)) << "range " << c.min << ".." << c.max << ", draw " << i;
        }
    }
}

TEST(PortableDistribution, MatchesGccsLibraryDrawForDraw) {
#if !defined(__GLIBCXX__)
    GTEST_SKIP() << "compiled against another standard library";
#else
    ExpectSameDraws<engine::PortableIntDistribution, std::uniform_int_distribution<int> >(kIntCases);
    ExpectSameDraws<engine::PortableRealDistribution, std::uniform_real_distribution<float> >(kRealCases);
#endif
}

}  // namespace
