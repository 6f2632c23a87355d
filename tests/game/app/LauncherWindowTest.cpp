/*
 * Checks how launch options become an accepted or a refused start. The first two tests stay in the
 * parsers, ParseWindowSize and then ParseCommandLine; the last two fill a LaunchOptions by hand
 * and call Run, so they reach refusals that come after parsing. A refused launch gives exit code 2
 * in each of them.
 */
#include <gtest/gtest.h>

#include "game/app/Launcher.h"

TEST(Launcher, WindowSizeIsTwoSizesFromOneTo16384) {
    struct Case {
        const char* text;
        bool ok;
        int w, h;
    };
    // Each refused row breaks the format in its own way: a zero or missing side, a wrong
    // separator, a minus sign, a side above 16384, a space inside a number. A capital X is
    // accepted as the separator.
    const Case cases[] = {{"540x960", true, 540, 960}, {"1920X1080", true, 1920, 1080},
                          {"1x1", true, 1, 1},         {"0x960", false, 0, 0},
                          {"540x", false, 0, 0},       {"x960", false, 0, 0},
                          {"540*960", false, 0, 0},    {"-5x10", false, 0, 0},
                          {"20000x10", false, 0, 0},   {"54 0x960", false, 0, 0}};
    for (const Case& c : cases) {
        int w = 0;
        int h = 0;
        EXPECT_EQ(game::ParseWindowSize(c.text, w, h), c.ok) << c.text;
        // The sizes are compared only on success, so what a refused text leaves in w and h stays
        // open.
        if (c.ok) {
            EXPECT_EQ(w, c.w) << c.text;
            EXPECT_EQ(h, c.h) << c.text;
        }
    }
}

TEST(Launcher, WindowFlagsParseAndABadSizeExitsTwo) {
    auto good = game::ParseCommandLine({"--window", "800x450", "--fullscreen", "--scene", "gallery",
                                        "--screenshot", "out.png", "--frames", "3"});
    ASSERT_TRUE(good.options);
    EXPECT_EQ(good.options->windowWidth, 800);
    EXPECT_EQ(good.options->windowHeight, 450);
    EXPECT_TRUE(good.options->fullscreen);
    EXPECT_EQ(good.options->scene, "gallery");
    EXPECT_EQ(good.options->screenshot, "out.png");
    EXPECT_EQ(good.options->renderScale, game::LaunchOptions::kRenderScaleForLargeWindows);
    // The three scales are exact in binary, so plain equality is enough; "auto" is stored as 0.
    for (auto [text, scale] : {std::pair{"0.5", 0.5f}, {"1", 1.f}, {"auto", 0.f}}) {
        auto scaled = game::ParseCommandLine({"--render-scale", text});
        ASSERT_TRUE(scaled.options) << text;
        EXPECT_EQ(scaled.options->renderScale, scale) << text;
    }

    testing::internal::CaptureStderr();
    auto bad = game::ParseCommandLine({"--window", "big"});
    // Ends the capture, since GoogleTest allows only one stderr capture at a time.
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(bad.options);
    EXPECT_EQ(bad.exitCode, 2);
}

TEST(Launcher, HeadlessScreenshotSaysSoAndExitsTwo) {
    game::LaunchOptions options;
    options.headless = true;
    options.screenshot = "never.png";
    testing::internal::CaptureStderr();
    int code = game::Run(options);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 2);
    EXPECT_NE(err.find("--screenshot needs a window"), std::string::npos) << err;
}

TEST(Launcher, UnknownSceneExitsTwo) {
    game::LaunchOptions options;
    options.headless = true;
    options.scene = "no-such-scene";
    testing::internal::CaptureStderr();
    EXPECT_EQ(game::Run(options), 2);
    testing::internal::GetCapturedStderr();
}
