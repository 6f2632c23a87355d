// The horde scene in an offscreen window: the zombie kinds show in their own colours on the
// road, from the play camera's height.
#include <gtest/gtest.h>

#include <functional>

#include "support/GameScreenshot.h"

namespace {

using Pixel = std::function<bool(const std::uint8_t*)>;

// Renders the horde for 2.5 s with a fixed seed, then scans the one picture once for each colour.
TEST(HordeScreenshot, EachKindShowsInItsOwnColours) {
    test::TempDir dir;
    game::LaunchOptions options;
    options.windowWidth = 360;
    options.windowHeight = 640;
    options.seconds = 2.5;
    options.seed = 5;
    options.scene = "horde";
    auto image = test::RunForScreenshot(options, dir);
    // Fatal, because the image is dereferenced below.
    ASSERT_TRUE(image);
    struct Colour {
        const char* what;
        Pixel is;
    };
    // p points at a pixel's red, green and blue bytes. The ranges are wide to allow for shading,
    // and the dark colours also need a gap between channels: a purple pixel's blue must exceed its
    // green by more than 40, so dark grey doesn't count.
    const Colour colours[] = {
        {"the hazmat suit's yellow",
         [](const std::uint8_t* p) { return p[0] > 170 && p[1] > 140 && p[2] < 70; }},
        {"the football jersey's purple",
         [](const std::uint8_t* p) { return p[0] > 70 && p[2] > 90 && p[1] < 70 && p[2] > p[1] + 40; }},
        {"the tracksuit's red", [](const std::uint8_t* p) { return p[0] > 140 && p[1] < 70 && p[2] < 70; }},
        {"the nurse's white", [](const std::uint8_t* p) { return p[0] > 215 && p[1] > 215 && p[2] > 215; }},
        {"the police navy",
         [](const std::uint8_t* p) { return p[2] > 70 && p[0] < 60 && p[1] < 80 && p[2] > p[0] + 30; }},
        {"the hoodie's orange",
         [](const std::uint8_t* p) { return p[0] > 180 && p[1] > 80 && p[1] < 150 && p[2] < 60; }},
    };
    for (const Colour& c : colours) {
        const int n = test::CountPixels(*image, c.is);
        // More than 20 pixels are required, so a few stray ones don't pass for a zombie.
        EXPECT_GT(n, 20) << c.what;
    }
}

}  // namespace
