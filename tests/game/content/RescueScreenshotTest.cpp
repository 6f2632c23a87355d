// The rescue scene in an offscreen window: the humans' rings and help signs and the exit's lit
// pad show in their own colours, from the play camera's height.
#include <gtest/gtest.h>

#include <functional>

#include "support/GameScreenshot.h"

namespace {

using Pixel = std::function<bool(const std::uint8_t*)>;

TEST(RescueScreenshot, HumansAndTheExitShowInTheirOwnColours) {
    test::TempDir dir;
    game::LaunchOptions options;
    options.windowWidth = 360;
    options.windowHeight = 640;
    options.seconds = 1.5;
    options.seed = 5;
    options.scene = "rescue";
    auto image = test::RunForScreenshot(options, dir);
    ASSERT_TRUE(image);
    struct Colour {
        const char* what;
        Pixel is;
        int least;
    };
    const Colour colours[] = {
        {"the rings' yellow", [](const std::uint8_t* p) { return p[0] > 200 && p[1] > 160 && p[2] < 90; },
         3000},
        {"the help signs' red mark",
         [](const std::uint8_t* p) { return p[0] > 180 && p[1] < 80 && p[2] < 80; }, 250},
        {"the signs' white", [](const std::uint8_t* p) { return p[0] > 235 && p[1] > 235 && p[2] > 235; },
         3000},
        {"the exit pad's green",
         [](const std::uint8_t* p) { return p[1] > 170 && p[0] < 120 && p[2] < 150 && p[1] > p[0] + 80; },
         8000},
    };
    for (const Colour& c : colours) {
        const int n = test::CountPixels(*image, c.is);
        EXPECT_GT(n, c.least) << c.what;
    }
}

}  // namespace
