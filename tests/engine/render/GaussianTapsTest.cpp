/*
 * Checks the folded blur kernel for several widths, with the kernel centred either on a texel or
 * on the edge between two, and the number of reads a width needs.
 */
#include <gtest/gtest.h>

#include "engine/render/gl/GaussianTaps.h"

using engine::detail::GaussianTaps;

// The folded kernel keeps the picture's brightness (weights sum to one), reads each pair of
// texels between their centres, and puts less weight further out.
TEST(GaussianTaps, WeightsSumToOneAndFallOff) {
    struct Case {
        float sigma;
        bool centredOnEdge;
        int reads;
    };
    const Case cases[] = {{0.1f, false, 4}, {2.6f, false, 4}, {5.2f, true, 8},
                          {12.f, true, 8},  {3.f, true, 1},   {3.f, false, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "sigma " << c.sigma << " edge " << c.centredOnEdge);
        GaussianTaps t = GaussianTaps::Make(c.sigma, c.centredOnEdge, c.reads);
        ASSERT_GE(t.reads, 1);
        ASSERT_LE(t.reads, GaussianTaps::kMaxReads);
        // Each weight serves two mirrored reads, so it counts twice, while the centre counts once.
        float total = t.centre;
        const float first = c.centredOnEdge ? 0.5f : 1.f;
        for (int k = 0; k < t.reads; ++k) {
            total += 2.f * t.weight[k];
            // Read k must fall between two neighbouring texel centres: from 0.5 + 2k to 1.5 + 2k
            // on an edge, from 1 + 2k to 2 + 2k on a texel.
            float a = first + 2.f * static_cast<float>(k);
            EXPECT_GE(t.offset[k], a - 1e-4f);
            EXPECT_LE(t.offset[k], a + 1.f + 1e-4f);
            if (k > 0) {
                EXPECT_LE(t.weight[k], t.weight[k - 1]);
            }
        }
        EXPECT_NEAR(total, 1.f, 1e-4f);
        // A kernel centred on an edge has no middle texel, so its centre weight is exactly zero.
        EXPECT_EQ(t.centre == 0.f, c.centredOnEdge);
    }
}

TEST(GaussianTaps, ReadsReachThreeSigmas) {
    EXPECT_EQ(GaussianTaps::ReadsFor(0.1f), 1);
    EXPECT_EQ(GaussianTaps::ReadsFor(2.6f), 4);  // 2 × 4 texels ≥ 3 × 2.6
    EXPECT_EQ(GaussianTaps::ReadsFor(5.2f), 8);
}
