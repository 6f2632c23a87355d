#pragma once
// Runs the whole game once in an offscreen window (a fresh run with its data in `dir`) and
// reads back the PNG of its last frame.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/SpriteStore.h"
#include "engine/ui/Texture2D.h"
#include "game/core/GlobalData.h"
#include "game/app/Launcher.h"
#include "game/data/saved/SavedData.h"
#include "support/TempDir.h"

namespace test {

// The last frame of the run, or none (with a test failure) when the run or the picture failed.
inline std::shared_ptr<engine::ui::Texture2D> RunForScreenshot(game::LaunchOptions options,
                                                               const TempDir& dir) {
    game::GlobalData::ResetForNewRun();
    game::saved::ResetForNewRun();
    options.dataDir = dir.path().string();
    options.screenshot = (dir.path() / "shot.png").string();
    const int code = game::Run(options);
    game::GlobalData::ResetForNewRun();
    game::saved::ResetForNewRun();
    EXPECT_EQ(code, 0);
    std::ifstream file(options.screenshot, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::string error;
    auto image = engine::ui::SpriteStore::Decode(bytes, "shot", &error);
    EXPECT_TRUE(image) << error;
    return code == 0 ? image : nullptr;
}

// The pixels of the picture (RGBA) for which `is` answers true.
template <class Pred>
int CountPixels(const engine::ui::Texture2D& image, Pred is) {
    const int w = image.width();
    const int h = image.height();
    int n = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            n += is(image.data() + (static_cast<std::size_t>(y) * w + x) * 4) ? 1 : 0;
        }
    }
    return n;
}

// The last frame of a look-at scene in a 360 x 640 window after 1.5 seconds.
inline std::shared_ptr<engine::ui::Texture2D> SceneScreenshot(const std::string& scene, const TempDir& dir) {
    game::LaunchOptions options;
    options.windowWidth = 360;
    options.windowHeight = 640;
    options.seconds = 1.5;
    options.seed = 5;
    options.scene = scene;
    return RunForScreenshot(options, dir);
}

// At least `least` pixels of the picture are of the colour `is` accepts.
struct ColourCount {
    const char* what;
    std::function<bool(const std::uint8_t*)> is;
    int least;
};
inline void ExpectColours(const engine::ui::Texture2D& image, const std::vector<ColourCount>& colours) {
    for (const ColourCount& c : colours) {
        EXPECT_GT(CountPixels(image, c.is), c.least) << c.what;
    }
}

}  // namespace test
