// The whole game in an offscreen window: in a main-mode play the red pickup drives in the
// middle of the picture, on the arena, seen from the camera behind it.
#include <gtest/gtest.h>

#include "support/GameScreenshot.h"

namespace {

bool Red(const std::uint8_t* p) {
    return p[0] > 140 && p[1] < 90 && p[2] < 80;
}
bool Ground(const std::uint8_t* p) {
    // Grass and asphalt: greens and greys, never saturated red.
    return !Red(p) && p[1] > 60;
}

TEST(VehicleScreenshot, ThePickupDrivesInTheMiddleOfTheArena) {
    test::TempDir dir;
    game::LaunchOptions options;
    options.windowWidth = 360;
    options.windowHeight = 640;
    options.seconds = 6.5;
    options.seed = 5;
    options.mode = "main";
    options.autoplay = true;
    options.plays = 0;
    auto image = test::RunForScreenshot(options, dir);
    ASSERT_TRUE(image);
    const int w = image->width();
    const int h = image->height();
    int red = 0;
    int ground = 0;
    // The middle of the picture, below the top menu and above the joystick.
    for (int y = h * 3 / 10; y < h * 7 / 10; ++y) {
        for (int x = w / 4; x < w * 3 / 4; ++x) {
            const std::uint8_t* p = image->data() + (static_cast<std::size_t>(y) * w + x) * 4;
            red += Red(p) ? 1 : 0;
            ground += Ground(p) ? 1 : 0;
        }
    }
    const int area = (h * 4 / 10) * (w / 2);
    EXPECT_GT(red, area / 200) << "the vehicle";
    EXPECT_GT(ground, area / 2) << "the arena around it";
}

}  // namespace
