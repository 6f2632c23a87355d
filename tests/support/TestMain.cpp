#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PreferenceStore.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // No display and no sound card needed. Set here rather than through CTest: a test property
    // holds one variable only, so the second one never arrived.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Tests capture what they assert on; keep the console for failures only.
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    // Saved data goes to a folder of this test run, never to the user's own data folder.
    std::string dir = (std::filesystem::temp_directory_path() / "horde-tests-XXXXXX").string();
    if (!::mkdtemp(dir.data())) {
        return 1;
    }
    engine::Paths::SetDataDirOverride(dir);
    int result = RUN_ALL_TESTS();
    engine::PreferenceStore::CloseCurrent();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return result;
}
