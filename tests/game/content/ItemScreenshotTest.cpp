// The items scene in an offscreen window: each pick-up shows its own colour from the play
// camera's height (coin yellow, heart red, lightning cyan, fever charge orange, cloak purple).
#include <gtest/gtest.h>

#include "support/GameScreenshot.h"

namespace {

TEST(ItemScreenshot, EachItemShowsItsOwnColour) {
    test::TempDir dir;
    auto image = test::SceneScreenshot("items", dir);
    ASSERT_TRUE(image);
    test::ExpectColours(
        *image,
        {
            {"the coin's yellow", [](const std::uint8_t* p) { return p[0] > 220 && p[1] > 190 && p[2] < 90; },
             150},
            {"the heart's and magnet's red",
             [](const std::uint8_t* p) { return p[0] > 190 && p[1] < 90 && p[2] < 100; }, 300},
            {"the lightning's cyan",
             [](const std::uint8_t* p) { return p[2] > 200 && p[1] > 190 && p[0] < 170; }, 80},
            {"the fever charge's orange",
             [](const std::uint8_t* p) { return p[0] > 220 && p[1] > 100 && p[1] < 170 && p[2] < 80; }, 80},
            {"the cloak's purple",
             [](const std::uint8_t* p) { return p[2] > 120 && p[0] > 70 && p[1] < 80 && p[2] > p[0]; }, 150},
        });
}

}  // namespace
