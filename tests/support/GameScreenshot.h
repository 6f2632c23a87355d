#pragma once
// Runs the whole game once in an offscreen window (a fresh run with its data in `dir`) and
// reads back the PNG of its last frame.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/SpriteStore.h"
#include "engine/ui/Texture2D.h"
#include "game/core/GlobalData.h"
#include "game/core/Launcher.h"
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

}  // namespace test
