/*
 * Feeds frame times into the statistics by hand and through a headless clock, and checks the
 * percentiles, the worst frame and the frame count.
 */
#include <gtest/gtest.h>

#include "engine/app/Backend.h"
#include "engine/app/FrameStats.h"

using namespace engine;

TEST(FrameStats, MedianAndNinetyNinthPercentileFromTheHistogram) {
    HeadlessBackend clock;
    FrameStats stats(clock, 0);
    EXPECT_EQ(stats.median(), 0.0);
    for (int i = 0; i < 990; ++i) {
        stats.Record(10.0);
    }
    for (int i = 0; i < 10; ++i) {
        stats.Record(40.0);
    }
    EXPECT_NEAR(stats.median(), 10.0, 0.05);
    EXPECT_NEAR(stats.p99(), 10.0, 0.05);  // the 990th of 1000 frames
    // With 1001 frames the 99 % rank passes 990, so it falls on the first of the 40 ms frames.
    stats.Record(40.0);
    EXPECT_NEAR(stats.p99(), 40.0, 0.05);
    EXPECT_NEAR(stats.worst(), 40.0, 1e-9);
    stats.Record(5000.0);  // beyond the histogram: counted in its last bin
    EXPECT_EQ(stats.frames(), 1002);
    EXPECT_NEAR(stats.worst(), 5000.0, 1e-9);
}

TEST(FrameStats, LeavesOutTheWarmUpFrames) {
    HeadlessBackend clock;
    FrameStats stats(clock, 2);
    for (int i = 0; i < 5; ++i) {
        stats.OnInput();
        clock.NextFrameDelta();
        stats.OnEndFrame();
    }
    // Five frames less the two warm-up frames given to the constructor.
    EXPECT_EQ(stats.frames(), 3);
}
