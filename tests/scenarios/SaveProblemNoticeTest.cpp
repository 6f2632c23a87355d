#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/StoreWriter.h"
#include "game/data/saved/UserDataManager.h"
#include "game/play/PlayManager.h"
#include "game/ui/play/SaveProblemNotice.h"
#include "scenarios/GameHarness.h"

using namespace game;

namespace {

int GoldOnDisk(const std::filesystem::path& dir) {
    engine::PreferenceStore onDisk(dir / engine::PreferenceStore::kFileName);
    return nlohmann::json::parse(onDisk.GetString("User", "{}")).value("gold", -1);
}

// While the store cannot be written the lobby shows a notice that says so and why; the file on
// the disk keeps its last good state; once writing works again the change is saved without a
// new one and the notice goes.
TEST(SaveProblemNotice, ShowsWhileSavingFailsAndGoesWhenItWorksAgain) {
    engine::StoreWriter::SetRetryDelay(std::chrono::milliseconds(100));
    test::GameHarness game;
    ASSERT_TRUE(game.RunUntil(
        [] {
            PlayManager* pm = PlayManager::Instance();
            return pm && pm->IsReadyState();
        },
        10.0));
    auto* notice = engine::FindObjectOfType<SaveProblemNotice>();
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(notice->IsShown());
    ASSERT_TRUE(engine::PreferenceStore::Current().Flush());
    ASSERT_EQ(GoldOnDisk(game.dataDir()), 0);

    // A folder where the temporary file goes: every write fails, as on a full disk.
    const std::filesystem::path blocker = game.dataDir() / "preferences.store.tmp";
    std::filesystem::create_directory(blocker);
    UserDataManager::IncreaseGold(40);
    // The writer thread runs on the wall clock; headless frames are much quicker, so each frame
    // leaves it a moment (a loaded machine may not run it for many frames otherwise).
    ASSERT_TRUE(game.RunUntil(
        [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return notice->IsShown();
        },
        8.0));
    EXPECT_TRUE(notice->panel->activeSelf());
    EXPECT_NE(notice->txtMessage->text().find("Progress is not being saved"), std::string::npos);
    EXPECT_NE(notice->txtMessage->text().find("preferences.store.tmp is a folder, not a regular file"),
              std::string::npos)
        << notice->txtMessage->text();
    EXPECT_TRUE(game.Saw("saving fails ("));
    EXPECT_EQ(GoldOnDisk(game.dataDir()), 0) << "the old file is whole and as it was";

    std::filesystem::remove(blocker);
    // The writer tries again after its (wall clock) delay.
    ASSERT_TRUE(game.RunUntil(
        [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return !notice->IsShown();
        },
        8.0));
    EXPECT_FALSE(notice->panel->activeSelf());
    EXPECT_TRUE(game.Saw("saving works again"));
    EXPECT_EQ(GoldOnDisk(game.dataDir()), 40);
    engine::StoreWriter::SetRetryDelay(std::chrono::milliseconds(1000));
}

}  // namespace
