#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // No display and no sound card needed. Set here rather than through CTest: a test property
    // holds one variable only, so the second one never arrived.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Tests capture what they assert on; keep the console for failures only.
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    return RUN_ALL_TESTS();
}
