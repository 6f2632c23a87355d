// The bosses scene in an offscreen window: each boss shows in its own colour, apart from the
// zombies' greens and the road, from the play camera's angle.
#include <gtest/gtest.h>

#include "support/GameScreenshot.h"

namespace {

TEST(BossScreenshot, EachBossShowsInItsOwnColour) {
    test::TempDir dir;
    game::LaunchOptions options;
    options.windowWidth = 360;
    options.windowHeight = 640;
    options.seconds = 2.5;
    options.seed = 5;
    options.scene = "bosses";
    auto image = test::RunForScreenshot(options, dir);
    ASSERT_TRUE(image);
    test::ExpectColours(
        *image,
        {
            {"boss 1's crimson",
             [](const std::uint8_t* p) { return p[0] > 90 && p[1] < 45 && p[2] < 55 && p[0] > p[2] + 40; },
             40},
            {"boss 2's purple",
             [](const std::uint8_t* p) { return p[2] > 90 && p[0] > 60 && p[1] < 60 && p[2] > p[1] + 50; },
             40},
            {"boss 3's orange",
             [](const std::uint8_t* p) { return p[0] > 190 && p[1] > 90 && p[1] < 150 && p[2] < 50; }, 40},
            {"boss 4's blue",
             [](const std::uint8_t* p) { return p[2] > 130 && p[0] < 60 && p[1] < 120 && p[2] > p[0] + 80; },
             40},
            {"boss 5's teal",
             [](const std::uint8_t* p) { return p[1] > 120 && p[2] > 110 && p[0] < 70 && p[1] > p[0] + 60; },
             40},
            {"the bomb marker's red ring",
             [](const std::uint8_t* p) { return p[0] > 200 && p[1] < 110 && p[1] > 40 && p[2] < 60; }, 40},
        });
}

}  // namespace
