// An input script drives the lobby by its buttons' names, as `--input` plays it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/input/InputModule.h"
#include "game/data/saved/UserDataManager.h"
#include "game/replay/RecordedRun.h"
#include "scenarios/GameHarness.h"
#include "support/TempDir.h"

using namespace game;

namespace {

// Goes up from the assets folder to the source tree's recorded scripts.
const std::filesystem::path kScripts =
    std::filesystem::path(HORDE_SOURCE_ASSETS_DIR) / ".." / "tests" / "replays";

TEST(InputScript, ClaimsTheDailyRewardAndBuysACharacterByButtonNames) {
    test::GameHarness game;
    // The day's reward adds 100, giving the 2100 expected below, and the character's price of 1500
    // leaves 600.
    UserDataManager::IncreaseGold(2000);  // as if earned in earlier plays
    engine::InputRecording script;
    std::string error;
    ASSERT_TRUE(ReadRunFile(kScripts / "lobby.input", RunFile::InputScript, script, error)) << error;
    // Only queues the steps; they are played as the harness steps frames, and the script is idle
    // once none are left.
    engine::QueueSteps(script.steps, engine::InputModule::Current()->script());

    ASSERT_TRUE(game.RunUntil([] { return engine::InputModule::Current()->script().idle(); }, 30.0));
    EXPECT_TRUE(game.Saw("daily reward claimed day 1 gold 2100"));
    EXPECT_TRUE(game.Saw("character bought 2 price 1500 gold 600"));
    EXPECT_TRUE(game.Saw("panel close UIChaSelect"));
    EXPECT_EQ(UserDataManager::GetData().gold, 600);
}

TEST(InputScript, AScriptThatIsARecordingOrBrokenIsRefusedWithItsLine) {
    test::TempDir dir;
    auto write = [&](const char* name, const char* text) {
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before its path is handed on.
        std::ofstream(dir.path() / name) << text;
        return dir.path() / name;
    };
    engine::InputRecording r;
    std::string error;
    // The header is valid here; the event line after begin is what marks it as a recording.
    EXPECT_FALSE(ReadRunFile(write("rec", "horde-runner-recording 1\nbegin\ne 1 key-down Space\n"),
                             RunFile::InputScript, r, error));
    EXPECT_NE(error.find("a recording, not an input script"), std::string::npos) << error;
    EXPECT_FALSE(
        ReadRunFile(write("bad", "horde-runner-recording 1\nbegin\ntap\n"), RunFile::InputScript, r, error));
    EXPECT_NE(error.find("line 3: 'tap' needs a point or an object name"), std::string::npos) << error;
    EXPECT_FALSE(ReadRunFile(dir.path() / "missing", RunFile::Recording, r, error));
    EXPECT_NE(error.find("can't open"), std::string::npos) << error;
}

}  // namespace
